/*
 * Keeps the state around a puzzle view: which attempt is dealt, how far its hints have gone and
 * what the caption says. The constructor and newPuzzle() both go through deal(), which turns the
 * attempt number into a seed and the seed into puzzle data. takeHint() and apply() set the caption
 * and return the sound to play; once a step solves the puzzle, hints, new deals and later moves
 * are all refused.
 */
#include "domain/puzzles/play/puzzle_screen_play.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "support/lower_case.h"

namespace snoopwick {

PuzzleSetup PuzzleSetup::forSession(const CaseSession& session, int index) {
    const PuzzleSpec& casePuzzle =
        session.mysteryCase().puzzles.at(static_cast<std::size_t>(index));
    // A copy, so that the seeds stay right however long the setup is kept.
    auto kept = std::make_shared<const CaseSession>(session);
    return {.kind = session.puzzleKind(index),
            .difficulty = session.difficulty(),
            .type = casePuzzle.type,
            .goal = casePuzzle.goal,
            .hints = session.mysteryCase().hints,
            .seedFor = [kept, index](int attempt) {
                // Copies of the setup share this one session copy through the pointer, and the
                // last of them frees it.
                return static_cast<std::uint64_t>(kept->puzzleSeed(index, attempt));
            }};
}

PuzzleScreenPlay::PuzzleScreenPlay(PuzzleSetup setup) : setup_(std::move(setup)) {
    // Needs setup_ in place and attempt_ at 0, which the initializers have seen to by now.
    deal();
}

void PuzzleScreenPlay::deal() {
    seed_ = setup_.seedFor(attempt_);
    data_ = PuzzleData::generate(setup_.kind, setup_.difficulty, seed_,
                                 text::lowerCase(setup_.type));
}

std::string_view PuzzleScreenPlay::messageEmoji() const {
    switch (tone_) {
        case MessageTone::success:
            return "🎉";
        case MessageTone::tryAgain:
            return "🤔";
        case MessageTone::neutral:
            break;
    }
    return "💡";
}

std::string PuzzleScreenPlay::title() const {
    return std::string(emojiOf(setup_.kind)) + " " + std::string(titleOf(setup_.kind));
}

std::string PuzzleScreenPlay::caseNote() const {
    return "📜 Case note: " + setup_.goal;
}

std::string PuzzleScreenPlay::spokenTask(std::string_view viewTask) const {
    if (setup_.goal.empty()) return std::string(viewTask);
    return setup_.goal + " " + std::string(viewTask);
}

std::string PuzzleScreenPlay::hintButtonLabel() const {
    if (hintLevel_ == 0) return "Need a hint?";
    return hintLevel_ < PuzzlePlay::kMaxHintLevel ? "Bigger hint" : "All hints used";
}

ScreenSound PuzzleScreenPlay::takeHint() {
    if (!canTakeHint()) return {};
    // Takes the level before the increment, 0 to 2, as the index into the hints. Past the end the
    // last hint repeats: with two hints, the third step shows the second again. The empty check
    // must come first, as size() - 1 would wrap around.
    const int step = hintLevel_++;
    ++hintsUsed_;
    const std::vector<std::string>& hints = setup_.hints;
    const std::string hint =
        hints.empty() ? std::string() : hints[std::min<std::size_t>(step, hints.size() - 1)];
    const std::string spaced = hint.empty() ? std::string() : hint + " ";
    message_ = step == 0 ? "Hint: " + spaced + "Look for the glowing help on the puzzle."
                         : "Bigger hint! " + hint;
    tone_ = MessageTone::neutral;
    return {ScreenSound::Cue::hint, *message_};
}

void PuzzleScreenPlay::newPuzzle() {
    if (solved_) return;
    // The attempt must move on before deal() reads it. hintsUsed_ is left alone: two hints here
    // and one on the next puzzle make three.
    ++attempt_;
    hintLevel_ = 0;
    message_ = "Here is a fresh puzzle. You can do it!";
    tone_ = MessageTone::neutral;
    deal();
}

ScreenSound PuzzleScreenPlay::apply(const PlayStep& step) {
    ScreenSound sound;
    if (solved_) return sound;  // the view is gone; a late move changes nothing
    if (step.feedback) {
        message_ = step.feedback->text;
        tone_ = step.feedback->correct ? MessageTone::success : MessageTone::tryAgain;
        if (step.feedback->correct) sound.cue = ScreenSound::Cue::clueFound;
    }
    // Comes after the feedback so that the solved message replaces its text, while the cue set by
    // a correct move remains.
    if (step.solved) {
        solved_ = true;
        message_ = "Puzzle solved! You earned a clue.";
        tone_ = MessageTone::success;
        sound.speech = *message_;
    }
    return sound;
}

}  // namespace snoopwick
