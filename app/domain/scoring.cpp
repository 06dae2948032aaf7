/*
 * Turns solved puzzles and cases into rewards and a shift in difficulty. recordPuzzle moves the
 * adaptive offset, and effectiveDifficulty adds the offset it is given to a case's own difficulty.
 * recordCase rates the solve through starsFor and merges it with what earlier solves left. Both
 * record methods read old values from the given progress and write to a copy.
 */
#include "domain/scoring.h"

#include <algorithm>

namespace snoopwick {
namespace {

constexpr int kMinDifficulty = 1;
constexpr int kMaxDifficulty = 5;

bool contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

void appendOnce(std::vector<std::string>& list, const std::string& text) {
    if (!contains(list, text)) list.push_back(text);
}

}  // namespace

int Scoring::effectiveDifficulty(const MysteryCase& mysteryCase, ChallengeLevel level, int offset) {
    return std::clamp(mysteryCase.difficultyFor(level) + offset, kMinDifficulty, kMaxDifficulty);
}

int Scoring::starsFor(const MysteryCase& mysteryCase, const CaseOutcome& outcome) {
    int stars = 1;
    if (outcome.hintsUsed <= kMostHintsForCarefulStar) ++stars;
    if (outcome.bonusFound) ++stars;
    // The outer max keeps a solve worth one star whatever the case's limit: 3 earned against a
    // limit of 2 gives 2, against 0 gives 1.
    return std::max(1, std::min(stars, mysteryCase.stars));
}

PlayerProgress Scoring::recordPuzzle(const PlayerProgress& progress, const std::string& kind,
                                     int hintsUsed) {
    PlayerProgress next = progress;
    const PuzzleStat* old = progress.puzzleStats.find(kind);
    PuzzleStat stat = old ? *old : PuzzleStat{};
    ++stat.solved;
    if (hintsUsed == 0) ++stat.clean;
    next.puzzleStats.set(kind, stat);

    if (hintsUsed == 0) {
        next.cleanStreak = progress.cleanStreak + 1;
        // A streak of 2 becomes 3 here, raises the offset by one and starts again from 0, so the
        // next raise takes three more clean puzzles.
        if (next.cleanStreak >= kStreakToRaise) {
            next.adaptiveOffset =
                std::min(progress.adaptiveOffset + 1, PlayerProgress::kMaxAdaptiveOffset);
            next.cleanStreak = 0;
        }
    } else {
        // One or two hints end the streak but leave the offset alone; three or more also lower it
        // by one, down to the minimum.
        next.cleanStreak = 0;
        if (hintsUsed >= kHintsToLower) {
            next.adaptiveOffset =
                std::max(progress.adaptiveOffset - 1, PlayerProgress::kMinAdaptiveOffset);
        }
    }
    return next;
}

PlayerProgress Scoring::recordCase(const PlayerProgress& progress, const MysteryCase& mysteryCase,
                                   const CaseOutcome& outcome,
                                   const std::vector<std::string>& clueTexts, int caseCount,
                                   const std::vector<std::string>& packCaseIds) {
    PlayerProgress next = progress;
    const int stars = starsFor(mysteryCase, outcome);

    const CaseRecord* old = progress.cases.find(mysteryCase.caseId);
    const CaseRecord previous = old ? *old : CaseRecord{};
    // A replay cannot lose anything: a best of 3 stays 3 after a one-star solve, and a bonus once
    // found stays found.
    next.cases.set(
        mysteryCase.caseId,
        CaseRecord{.bestStars = std::max(previous.bestStars, stars),
                   .timesSolved = std::min(previous.timesSolved + 1, CaseRecord::kMaxTimesSolved),
                   .bonusFound = previous.bonusFound || outcome.bonusFound});

    appendOnce(next.collectibles, mysteryCase.collectible);

    // Asks next rather than progress, so that the solve just recorded counts. The counts must
    // agree too: with a caseCount of 6 and five ids there is no badge, even if all five are
    // solved.
    const bool packComplete =
        caseCount == static_cast<int>(packCaseIds.size()) &&
        std::all_of(packCaseIds.begin(), packCaseIds.end(),
                    [&](const std::string& caseId) { return next.isSolved(caseId); });
    if (packComplete) appendOnce(next.badges, mysteryCase.packId);

    // Earlier clues keep their order at the front and new ones follow, with each text kept once.
    std::vector<std::string> clues;
    if (const auto* found = progress.clues.find(mysteryCase.caseId)) {
        for (const auto& clue : *found) appendOnce(clues, clue);
    }
    for (const auto& clue : clueTexts) appendOnce(clues, clue);
    next.clues.set(mysteryCase.caseId, std::move(clues));
    return next;
}

}  // namespace snoopwick
