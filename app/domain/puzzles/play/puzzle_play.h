#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace snoopwick {

// What a view says about one move: right or wrong, in a sentence for the caption.
struct Feedback {
    bool correct = false;
    std::string text{};

    bool operator==(const Feedback&) const = default;
};

// What one move (or hint, or timer) asks of the screen around the view.
struct PlayStep {
    std::optional<Feedback> feedback{};
    bool solved = false;  // the puzzle is complete; the screen hears the feedback first
    // Call wake() after this long, in place of any earlier request. A view that is gone never
    // calls it, so a rule needs no guard against a late timer.
    std::optional<std::chrono::milliseconds> wakeAfter{};

    bool operator==(const PlayStep&) const = default;
};

// The play rules of one puzzle view: its record, the play state that the view keeps beside it and
// what every tile shows at the current hint level. Plain C++, so tests reach every rule without a
// window; the view model only adapts it and the QML only lays it out.
//
// Adding a puzzle view: derive a class from PuzzlePlay beside the others (word_play.h is the
// smallest with a timer, counting_play.h the smallest without), answer with Tiles for the current
// hintLevel(), turn every tap into a PlayStep (ignoring taps that the rules ignore), and override
// showHintLevel() or wake() only when the view reacts to them beyond showing tiles anew. Then give
// it a view model and a QML view in presentation/puzzles and a line in buildPuzzleView.
class PuzzlePlay {
public:
    static constexpr int kMaxHintLevel = 3;

    virtual ~PuzzlePlay() = default;

    // The heading the view starts with.
    virtual std::string instruction() const = 0;
    // What a child who cannot read yet hears to start the puzzle: the instruction, and what else
    // of the view's words the puzzle needs (statements, baskets, things to find ...). It follows
    // the play, so a later round is told as it is now.
    virtual std::string spokenTask() const { return instruction(); }

    int hintLevel() const { return hintLevel_; }
    bool done() const { return done_; }

    // The screen took a hint: the view shows the help of this level (0 to 3) and keeps its play.
    virtual PlayStep showHintLevel(int level) {
        hintLevel_ = std::clamp(level, 0, kMaxHintLevel);
        return {};
    }

    // The time that an earlier step asked for has passed.
    virtual PlayStep wake() { return {}; }

protected:
    // "a", "a and b", "a, b and c": a list as it is said.
    static std::string spokenList(const std::vector<std::string>& parts);
    static PlayStep right(std::string text) { return {Feedback{true, std::move(text)}}; }
    static PlayStep wrong(std::string text) { return {Feedback{false, std::move(text)}}; }
    // The move that completes the puzzle: its success text, then solved.
    PlayStep finish(std::string text) {
        done_ = true;
        PlayStep step = right(std::move(text));
        step.solved = true;
        return step;
    }

private:
    int hintLevel_ = 0;
    bool done_ = false;
};

}  // namespace snoopwick
