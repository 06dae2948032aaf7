#pragma once

#include <string>
#include <vector>

#include "domain/case_outcome.h"
#include "domain/models/challenge_level.h"
#include "domain/models/mystery_case.h"
#include "domain/models/progress.h"

namespace snoopwick {

// The reward rules, as pure operations: each returns a new progress and never changes the given
// one.
struct Scoring {
    // A clean streak this long raises the adaptive offset; this many hints on one puzzle lower it.
    static constexpr int kStreakToRaise = 3;
    static constexpr int kHintsToLower = 3;
    // A solved case earns its careful-detective star with at most this many hints in all.
    static constexpr int kMostHintsForCarefulStar = 2;

    // The case's difficulty at the level, moved by the player's adaptive offset, within 1 to 5.
    static int effectiveDifficulty(const MysteryCase& mysteryCase, ChallengeLevel level,
                                   int offset);

    // 1 for the solve, +1 for at most 2 hints, +1 for the bonus sparkle; never above the case's
    // stars.
    static int starsFor(const MysteryCase& mysteryCase, const CaseOutcome& outcome);

    // Counts the puzzle under its kind's name and moves the clean streak and adaptive offset.
    static PlayerProgress recordPuzzle(const PlayerProgress& progress, const std::string& kind,
                                       int hintsUsed);

    // Records a solved case: best stars, solve count, bonus, collectible, the pack's badge once
    // every case of a complete pack is solved, and the clues found.
    static PlayerProgress recordCase(const PlayerProgress& progress, const MysteryCase& mysteryCase,
                                     const CaseOutcome& outcome,
                                     const std::vector<std::string>& clueTexts, int caseCount,
                                     const std::vector<std::string>& packCaseIds);
};

}  // namespace snoopwick
