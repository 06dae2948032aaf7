/*
 * Checks the scoring rules: the difficulty a player gets, the stars a solve earns, and how
 * finished puzzles and cases change a PlayerProgress. recordPuzzle and recordCase take a progress
 * and return the changed one, so the tests assign each result back to feed it into the next call.
 * Order therefore matters within a test, as streaks, best stars, clues and badges build on earlier
 * results.
 */
#include <gtest/gtest.h>

#include "domain/scoring.h"
#include "support/progress_printers.h"

namespace snoopwick {
namespace {

// Builds a case whose difficulty is 1, 3 and 5 for rookie, detective and superSleuth. Pack id and
// collectible are the same for each case built here, which lets later tests see that neither is
// listed twice.
MysteryCase caseWorth(int stars, std::string caseId = "q-001") {
    MysteryCase mysteryCase;
    mysteryCase.caseId = std::move(caseId);
    mysteryCase.packId = "quillmoor";
    mysteryCase.stars = stars;
    mysteryCase.collectible = "Golden key";
    mysteryCase.difficulty = {1, 3, 5};
    return mysteryCase;
}

TEST(Scoring, EffectiveDifficultyMovesTheLevelsDifficultyByTheOffsetWithinOneToFive) {
    const MysteryCase mysteryCase = caseWorth(3);
    // The level's own difficulty is moved first and then held in range: 5 + 1 = 6 becomes 5, and
    // for the rookie 1 - 1 = 0 becomes 1.
    EXPECT_EQ(Scoring::effectiveDifficulty(mysteryCase, ChallengeLevel::superSleuth, 1), 5);
    EXPECT_EQ(Scoring::effectiveDifficulty(mysteryCase, ChallengeLevel::rookie, -1), 1);
    EXPECT_EQ(Scoring::effectiveDifficulty(mysteryCase, ChallengeLevel::detective, 1), 4);
    EXPECT_EQ(Scoring::effectiveDifficulty(mysteryCase, ChallengeLevel::detective, -1), 2);
    EXPECT_EQ(Scoring::effectiveDifficulty(mysteryCase, ChallengeLevel::superSleuth, 0), 5);
}

TEST(Scoring, StarsForASolveNeverExceedTheCasesWorth) {
    struct Row {
        int worth, hints;
        bool bonus;
        int stars;
    };
    // The rows fit one star for solving, one more for at most two hints and one for the bonus,
    // capped at the case's worth. Worth 5 with two hints and the bonus gives 1 + 1 + 1 = 3, while
    // worth 2 with no hints and the bonus would give 3 and is cut to 2.
    for (const Row& row :
         {Row{5, 3, false, 1}, Row{5, 2, true, 3}, Row{5, 0, false, 2}, Row{5, 9, true, 2},
          Row{2, 0, true, 2}, Row{1, 0, true, 1}, Row{3, 2, true, 3}}) {
        EXPECT_EQ(Scoring::starsFor(caseWorth(row.worth), {row.hints, row.bonus}), row.stars)
            << "worth " << row.worth << ", hints " << row.hints << ", bonus " << row.bonus;
    }
}

TEST(Scoring, CleanStreaksRaiseAndHeavyHintsLowerTheAdaptiveOffset) {
    struct Step {
        int hints, offset, streak;
    };
    PlayerProgress progress;
    int step = 0;
    // Offset and streak are the values expected after the puzzle of that row. Each row continues
    // from the progress left by the one before, so a row can't be moved or inserted without
    // working out those after it again.
    for (const Step& expected : {
             Step{0, 0, 1},
             Step{0, 0, 2},
             Step{0, 1, 0},  // three clean puzzles raise it
             Step{0, 1, 1},
             Step{0, 1, 2},
             Step{0, 1, 0},  // never above 1
             Step{0, 1, 1},
             Step{2, 1, 0},  // two hints break the streak only
             Step{3, 0, 0},
             Step{4, -1, 0},
             Step{3, -1, 0},  // never below -1
             Step{1, -1, 0},
             Step{0, -1, 1},
         }) {
        progress = Scoring::recordPuzzle(progress, "memory", expected.hints);
        EXPECT_EQ(progress.adaptiveOffset, expected.offset) << "step " << step;
        EXPECT_EQ(progress.cleanStreak, expected.streak) << "step " << step;
        ++step;
    }
    // Thirteen rows were played and eight of them used no hints; only those eight count as clean.
    EXPECT_EQ(*progress.puzzleStats.find("memory"), (PuzzleStat{.solved = 13, .clean = 8}));
}

TEST(Scoring, PuzzleStatsAddNewKindsAtTheEndAndChangeNothingElse) {
    PlayerProgress progress;
    progress.nickname = "Mo";
    progress.puzzleStats.set("word", {.solved = 4, .clean = 4});
    progress.puzzleStats.set("maze", {.solved = 1, .clean = 0});

    // Kept as a copy so that the check below can tell whether recordPuzzle altered the value it
    // was given.
    const PlayerProgress original = progress;
    progress = Scoring::recordPuzzle(progress, "hiddenObject", 1);
    progress = Scoring::recordPuzzle(progress, "word", 0);

    EXPECT_EQ(original.puzzleStats.find("word")->solved, 4);  // the given value is untouched
    // "word" was solved without hints, so both its counts rise from 4 to 5. "hiddenObject" is new
    // and took one hint, so it starts at one solved and none clean.
    const OrderedMap<std::string, PuzzleStat> expected = {
        {"word", {5, 5}}, {"maze", {1, 0}}, {"hiddenObject", {1, 0}}};
    EXPECT_EQ(progress.puzzleStats, expected);
    EXPECT_EQ(progress.nickname, "Mo");
}

TEST(Scoring, SolvingACaseAgainKeepsTheBestStarsAndAnyBonusFound) {
    const MysteryCase mysteryCase = caseWorth(3);
    PlayerProgress progress = Scoring::recordCase({}, mysteryCase, {0, true}, {}, 3, {"q-001"});
    EXPECT_EQ(*progress.cases.find("q-001"),
              (CaseRecord{.bestStars = 3, .timesSolved = 1, .bonusFound = true}));

    // Five hints and no bonus are worth a single star, which must not replace the earlier 3. The
    // solve count still rises, and the bonus found the first time stays found.
    progress = Scoring::recordCase(progress, mysteryCase, {5, false}, {}, 3, {"q-001"});
    EXPECT_EQ(*progress.cases.find("q-001"),
              (CaseRecord{.bestStars = 3, .timesSolved = 2, .bonusFound = true}));
}

TEST(Scoring, CollectiblesAndCluesAreListedOnce) {
    PlayerProgress progress;
    // A clue can be on record before its case is solved. Solving then appends only what is new: "A
    // sock." is skipped and "A map." goes to the end.
    progress.clues.set("q-001", {"A crumb.", "A sock."});
    progress = Scoring::recordCase(progress, caseWorth(3, "q-001"), {}, {"A sock.", "A map."}, 2,
                                   {"q-001", "q-002"});
    progress =
        Scoring::recordCase(progress, caseWorth(3, "q-002"), {}, {"A map."}, 2, {"q-001", "q-002"});
    progress = Scoring::recordCase(progress, caseWorth(3, "q-001"), {}, {"A map.", "A sock."}, 2,
                                   {"q-001", "q-002"});

    EXPECT_EQ(progress.collectibles, std::vector<std::string>{"Golden key"});
    EXPECT_EQ(*progress.clues.find("q-001"),
              (std::vector<std::string>{"A crumb.", "A sock.", "A map."}));
    // Clues are kept per case, so "A map." is listed here although q-001 has it too.
    EXPECT_EQ(*progress.clues.find("q-002"), std::vector<std::string>{"A map."});
}

TEST(Scoring, ThePackBadgeComesWithTheLastCaseOfACompletePackInAnyOrder) {
    const std::vector<std::string> pack = {"q-001", "q-002", "q-003"};
    PlayerProgress progress;
    // The middle case is left for last, so a badge tied to the final id of the list would fail
    // here.
    for (const char* caseId : {"q-003", "q-001"}) {
        progress = Scoring::recordCase(progress, caseWorth(3, caseId), {}, {}, 3, pack);
        EXPECT_TRUE(progress.badges.empty());
    }
    progress = Scoring::recordCase(progress, caseWorth(3, "q-002"), {}, {}, 3, pack);
    EXPECT_EQ(progress.badges, std::vector<std::string>{"quillmoor"});

    // Solving a case of a finished pack again must not add a second badge.
    progress = Scoring::recordCase(progress, caseWorth(3, "q-002"), {}, {}, 3, pack);
    EXPECT_EQ(progress.badges, std::vector<std::string>{"quillmoor"});
}

TEST(Scoring, NoBadgeWhileThePackHasCasesThatDidNotLoad) {
    const std::vector<std::string> loaded = {"q-001"};
    // Every loaded case is solved, but the pack counts two and only one loaded, so it is not
    // complete.
    const PlayerProgress progress =
        Scoring::recordCase({}, caseWorth(3), {}, {}, /*caseCount=*/2, loaded);
    EXPECT_TRUE(progress.badges.empty());
}

}  // namespace
}  // namespace snoopwick
