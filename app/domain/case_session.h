#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/case_outcome.h"
#include "domain/models/challenge_level.h"
#include "domain/models/mystery_case.h"
#include "domain/puzzles/puzzle_kind.h"
#include "platform/clock.h"
#include "support/ordered_collections.h"

namespace snoopwick {

// Where play of a case stands, in the order of play; a session never goes back.
enum class CaseStage { briefing, investigate, evidence, accuse, solved };

// One spot in the scene. Positions are fractions of the scene's width and height.
struct Hotspot {
    double x = 0;
    double y = 0;
    std::string text;
    std::optional<int> clueIndex;
    bool bonus = false;

    bool operator==(const Hotspot&) const = default;
};

// The state of one case while the child plays it: the scene's spots, which clue each step
// reveals, what was tapped, solved, found and pinned, the hints and wrong guesses, the answers
// offered and the puzzles' seeds. Nothing of it is stored.
class CaseSession {
public:
    // Places the spots and builds the answers from one generator seeded with the clock's time.
    // `packAnswers` are the answers of every case of the pack, in pack order; they make up the
    // wrong answers where the case has too few suspects of its own.
    CaseSession(MysteryCase mysteryCase, int adaptiveOffset, ChallengeLevel level,
                const std::vector<std::string>& packAnswers, const Clock& clock);

    const MysteryCase& mysteryCase() const { return mysteryCase_; }
    ChallengeLevel level() const { return level_; }
    std::int64_t seed() const { return seed_; }
    int difficulty() const { return difficulty_; }
    const std::vector<Hotspot>& hotspots() const { return hotspots_; }
    const std::vector<std::string>& choices() const { return choices_; }
    CaseStage stage() const { return stage_; }
    const OrderedSet<int>& tappedSpots() const { return tappedSpots_; }
    const OrderedSet<int>& solvedPuzzles() const { return solvedPuzzles_; }
    const OrderedSet<int>& foundClues() const { return foundClues_; }  // in the order found
    const OrderedSet<int>& pinnedClues() const { return pinnedClues_; }
    int hintsUsed() const { return hintsUsed_; }
    int wrongGuesses() const { return wrongGuesses_; }
    bool bonusFound() const { return bonusFound_; }

    // Moves play forward to `stage`; a stage behind the current one changes nothing.
    void advanceTo(CaseStage stage);

    // The clues of a stage, ascending: stage 0 is the scene, stage k the reward of puzzle k-1,
    // and the last puzzle also reveals every clue beyond.
    std::vector<int> cluesForStage(int stage) const;

    // Taps a spot; the clue it reveals, or none (also for a spot tapped before).
    std::optional<int> tapHotspot(int index);
    // Every clue of the scene is found and every spot but the bonus was tapped.
    bool sceneCluesFound() const;

    PuzzleKind puzzleKind(int index) const;
    // Differs between sessions and attempts; the same for the same session and attempt.
    std::int64_t puzzleSeed(int index, int attempt) const;
    // Counts the hints (also for a puzzle solved before) and returns the clues newly revealed.
    std::vector<int> solvePuzzle(int index, int hints);
    bool allPuzzlesSolved() const;
    bool readyForEvidence() const { return sceneCluesFound() && allPuzzlesSolved(); }

    // Pins a found clue; other indices are ignored.
    void pinClue(int clueIndex);
    bool allCluesPinned() const;

    // True for the case's answer exactly, which solves the case; otherwise counts a wrong guess.
    bool accuse(const std::string& answer);
    // What to say after a wrong accusation: for a suspect, at once the clue that rules it out;
    // for any other wrong answer, from the second one on, a clue to read again.
    std::string accuseHint() const;
    // The clue that rules out the last wrong answer, when that answer was one of the suspects.
    std::optional<int> ruledOutClue() const { return ruledOutClue_; }

    CaseOutcome outcome() const { return {hintsUsed_, bonusFound_}; }

private:
    bool _sceneSpotsFound() const;

    MysteryCase mysteryCase_;
    ChallengeLevel level_;
    std::int64_t seed_;
    int difficulty_;
    std::vector<Hotspot> hotspots_;
    std::vector<std::string> choices_;
    CaseStage stage_ = CaseStage::briefing;
    OrderedSet<int> tappedSpots_;
    OrderedSet<int> solvedPuzzles_;
    OrderedSet<int> foundClues_;
    OrderedSet<int> pinnedClues_;
    int hintsUsed_ = 0;
    int wrongGuesses_ = 0;
    std::optional<int> ruledOutClue_;
    bool bonusFound_ = false;
};

}  // namespace snoopwick
