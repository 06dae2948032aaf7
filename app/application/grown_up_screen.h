#pragma once

#include <functional>
#include <optional>
#include <string>

namespace snoopwick {

// A question for the grown-up, asked in a dialog with a cancel and a confirm button.
struct Question {
    // A tick box inside the dialog, unticked when it opens.
    struct TickBox {
        std::string label;
        std::string hint;

        bool operator==(const TickBox&) const = default;
    };

    std::string title;
    std::string text;
    std::string cancelLabel = "Cancel";
    std::string confirmLabel;
    bool destructive = false;  // the confirm button is red
    std::optional<TickBox> tickBox;

    bool operator==(const Question&) const = default;
};

// How the grown-up left the dialog; `ticked` is the tick box's state (false without one).
struct Answer {
    bool confirmed = false;
    bool ticked = false;
};

// What a grown-ups' screen lends the work that it starts: a dialog for questions and the toast.
// The work keeps the screen's Lifetime and does nothing more once the screen has gone.
class GrownUpScreen {
public:
    using Answered = std::function<void(Answer)>;

    virtual ~GrownUpScreen() = default;
    // Shows the question; `answered` runs once, when the grown-up leaves the dialog, and never
    // when the screen closes first.
    virtual void ask(Question question, Answered answered) = 0;
    virtual void showToast(const std::string& message, bool error = false) = 0;
};

}  // namespace snoopwick
