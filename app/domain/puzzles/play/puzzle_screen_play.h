#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/case_session.h"
#include "domain/puzzles/play/puzzle_play.h"
#include "domain/puzzles/puzzle_data.h"

namespace snoopwick {

// What the puzzle screen hands back to its opener when the child collects the clue.
struct PuzzleResult {
    int hintsUsed = 0;

    bool operator==(const PuzzleResult&) const = default;
};

// What one puzzle screen plays: the case's puzzle entry, the difficulty, and how each attempt is
// seeded (a case session's puzzle seed, or a fixed seed in the authors' preview).
struct PuzzleSetup {
    PuzzleKind kind = PuzzleKind::word;
    int difficulty = 1;
    std::string type{};  // the entry's free type text, as the case file has it
    std::string goal{};
    std::vector<std::string> hints{};  // the case's hints; content rules ask for one at least
    std::function<std::uint64_t(int attempt)> seedFor{};

    // The puzzle at `index` of the session's case, dealt at the session's difficulty with the
    // session's seeds. The setup keeps a copy of the session, so it may outlive it.
    static PuzzleSetup forSession(const CaseSession& session, int index);
};

// The tone of the screen's caption, which picks its emoji.
enum class MessageTone { neutral, success, tryAgain };

// The sound that the screen asks for after an action. Speech stays empty when nothing is said.
struct ScreenSound {
    enum class Cue { none, hint, clueFound };
    Cue cue = Cue::none;
    std::string speech{};

    bool operator==(const ScreenSound&) const = default;
};

// The rules of the puzzle screen around a view: dealing a puzzle for each attempt, the three hint
// steps and their captions, the count of hints over every attempt, and what the view's moves make
// the screen say and play. The screen shows the caption only while captions are on; what is spoken
// is spoken either way.
class PuzzleScreenPlay {
public:
    explicit PuzzleScreenPlay(PuzzleSetup setup);

    const PuzzleSetup& setup() const { return setup_; }
    const PuzzleData& data() const { return data_; }
    std::uint64_t seed() const { return seed_; }  // the current attempt's
    int attempt() const { return attempt_; }
    int hintLevel() const { return hintLevel_; }
    int hintsUsed() const { return hintsUsed_; }
    bool solved() const { return solved_; }
    const std::optional<std::string>& message() const { return message_; }
    MessageTone tone() const { return tone_; }
    std::string_view messageEmoji() const;

    std::string title() const;     // "🔤 Word scramble"
    std::string caseNote() const;  // "📜 Case note: {goal}"
    // What the screen says as a puzzle is dealt, and its speaker button says again: the case's
    // goal, then the view's own spoken task (PuzzlePlay::spokenTask).
    std::string spokenTask(std::string_view viewTask) const;
    std::string hintButtonLabel() const;
    bool canTakeHint() const { return !solved_ && hintLevel_ < PuzzlePlay::kMaxHintLevel; }

    ScreenSound takeHint();
    // Deals the next attempt's puzzle; the view starts afresh at hint level 0. Said on screen only.
    void newPuzzle();
    // What a move in the view means for the screen: its feedback, then the solved message.
    ScreenSound apply(const PlayStep& step);

    PuzzleResult result() const { return {hintsUsed_}; }

private:
    void deal();

    PuzzleSetup setup_;
    PuzzleData data_;
    std::uint64_t seed_ = 0;
    int attempt_ = 0;
    int hintLevel_ = 0;
    int hintsUsed_ = 0;
    bool solved_ = false;
    std::optional<std::string> message_;
    MessageTone tone_ = MessageTone::neutral;
};

}  // namespace snoopwick
