#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "application/grown_up_screen.h"
#include "support/lifetime.h"

namespace snoopwick::testing {

// A grown-ups' screen that keeps its toasts and lets the test answer its questions. Closing it
// ends its lifetime, as leaving the real screen does.
class RecordingScreen : public GrownUpScreen {
public:
    struct Toast {
        std::string message;
        bool error = false;
        bool operator==(const Toast&) const = default;
    };

    Lifetime lifetime;
    std::vector<Toast> toasts;
    std::vector<Question> questions;

    void ask(Question question, Answered answered) override {
        if (answered_) throw std::logic_error("a second question opened over the first");
        questions.push_back(std::move(question));
        answered_ = std::move(answered);
    }
    void showToast(const std::string& message, bool error) override {
        toasts.push_back({message, error});
    }

    bool asking() const { return static_cast<bool>(answered_); }
    const Question& question() const { return questions.back(); }
    void answer(bool confirmed, bool ticked = false) {
        if (!answered_) throw std::logic_error("no question is showing");
        Answered answered = std::move(answered_);
        answered_ = nullptr;
        answered(Answer{confirmed, ticked});
    }
    void close() {
        answered_ = nullptr;
        lifetime.end();
    }

private:
    Answered answered_;
};

}  // namespace snoopwick::testing
