/*
 * Checks the two text summaries built from a PlayerProgress: the single line of totals and the
 * list of puzzle strengths. Each test begins with an empty progress, so the output for a new
 * player is pinned beside that for a filled one.
 */
#include <gtest/gtest.h>

#include "domain/progress_summary.h"

namespace snoopwick {
namespace {

TEST(ProgressSummary, CountsSolvedCasesStarsAndCollectibles) {
    PlayerProgress progress;
    EXPECT_EQ(progressStatsLine(progress),
              "Cases solved: 0   \u2022   Stars: 0   \u2022   Collectibles: 0");
    progress.cases.set("a", CaseRecord{3, 2, false});
    progress.cases.set("b", CaseRecord{2, 0, false});  // stars count, the case does not
    progress.collectibles = {"golden quill"};
    // The stars are the sum of both best results, 3 + 2 = 5.
    EXPECT_EQ(progressStatsLine(progress),
              "Cases solved: 1   \u2022   Stars: 5   \u2022   Collectibles: 1");
}

TEST(ProgressSummary, NamesPuzzleStrengthsByKindTitleOrByTheirOwnKey) {
    PlayerProgress progress;
    EXPECT_TRUE(puzzleStrengthLines(progress).empty());
    progress.puzzleStats.set("memory", PuzzleStat{5, 3});
    progress.puzzleStats.set("jigsaw", PuzzleStat{1, 0});
    progress.puzzleStats.set("hiddenObject", PuzzleStat{2, 2});
    // The lines follow the order in which the kinds were set, and "jigsaw" appears under its own
    // key.
    EXPECT_EQ(puzzleStrengthLines(progress),
              (std::vector<std::string>{"Memory match: 5 solved, 3 without hints",
                                        "jigsaw: 1 solved, 0 without hints",
                                        "Find the hidden things: 2 solved, 2 without hints"}));
}

}  // namespace
}  // namespace snoopwick
