/*
 * Plays the find-the-changes puzzle on one 3 × 3 record with two changed cells. Taps go to the
 * right-hand picture through tapAfter, and the tests read both pictures back as tiles. A found
 * change is marked in both pictures, whereas wrong taps and hints show up on the right alone.
 * Changes may be found in any order; the order in the record matters for the hints.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/puzzles/play/spot_difference_play.h"
#include "play_test_helpers.h"

namespace snoopwick {
namespace {

using testing::item;
using testing::spokenOf;
using testing::statesOf;
using enum TileState;

// A 3 × 3 fruit-and-animal picture in which the kitten (cell 4) became a rocket and the apple
// (cell 0) a moon; the record asks for cell 4 first.
SpotDifferencePuzzle twoChanges() {
    // Cells are numbered row by row from 0, so in three columns cell 4 is the centre and cell 0
    // the top left corner.
    std::vector<PuzzleItem> left;
    for (const char* name :
         {"apple", "banana", "lemon", "puppy", "kitten", "frog", "grapes", "pear", "fox"})
        left.push_back(item(name));
    // Starting from a copy keeps the seven other cells equal; `differences` must name exactly the
    // cells overwritten below.
    std::vector<PuzzleItem> right = left;
    right[4] = item("rocket");
    right[0] = item("moon");
    // Cell 4 stands before cell 0 on purpose for these tests: hints that went by cell number would
    // start at the wrong change.
    return {.columns = 3, .left = left, .right = right, .differences = {4, 0}};
}

TEST(SpotDifferencePlay, ChangedCellsAreFoundInEitherPictureAndCounted) {
    SpotDifferencePlay play(twoChanges());
    EXPECT_EQ(play.instruction(),
              "Tap the 2 things that changed in the right-hand picture. Found 0.");
    // Cell 0 comes second in the record but is accepted first.
    EXPECT_EQ(play.tapAfter(0), testing::rightStep("Yes! The apple changed into a moon."));
    EXPECT_EQ(play.instruction(),
              "Tap the 2 things that changed in the right-hand picture. Found 1.");
    EXPECT_EQ(spokenOf(play.before())[0], "Left picture: apple, found");
    EXPECT_EQ(spokenOf(play.after())[0], "Right picture: moon, found");
    EXPECT_EQ(play.tapAfter(0), PlayStep{}) << "a found cell again does nothing";

    // The second of two changes, so this step is the solving one.
    EXPECT_EQ(play.tapAfter(4), testing::solvingStep("Yes! The kitten changed into a rocket."));
    EXPECT_EQ(statesOf(play.before()), (std::vector{correct, normal, normal, normal, correct,
                                                    normal, normal, normal, normal}));
}

TEST(SpotDifferencePlay, AnUnchangedCellIsWrongEachTimeUntilADifferenceIsFound) {
    SpotDifferencePlay play(twoChanges());
    const PlayStep same = testing::wrongStep("The frog is the same in both pictures.");
    EXPECT_EQ(play.tapAfter(5), same);
    // Unlike a found cell, an unchanged one is answered again on each tap.
    EXPECT_EQ(play.tapAfter(5), same);
    EXPECT_EQ(spokenOf(play.after())[5], "Right picture: frog, not this one");
    EXPECT_EQ(statesOf(play.before())[5], normal) << "only the right picture shows the wrong tap";

    play.tapAfter(4);
    // Finding a change wipes the old wrong mark from cell 5.
    EXPECT_EQ(statesOf(play.after())[5], normal);
}

TEST(SpotDifferencePlay, HintsPointAtTheRowThenTheCellOfTheNextDifferenceInTheRecordsOrder) {
    struct Case {
        int level;
        std::vector<int> found;
        std::vector<TileState> after;
    };
    // Level 1 lights the row of the next change, levels 2 and 3 its cell. Cell 4 lies in row 4 / 3
    // = 1, cells 3 to 5; once it is found, cell 0 is next and its row is cells 0 to 2.
    const Case cases[] = {
        {0, {}, {normal, normal, normal, normal, normal, normal, normal, normal, normal}},
        {1, {}, {normal, normal, normal, hinted, hinted, hinted, normal, normal, normal}},
        {2, {}, {normal, normal, normal, normal, hinted, normal, normal, normal, normal}},
        {3, {}, {normal, normal, normal, normal, hinted, normal, normal, normal, normal}},
        {1, {4}, {hinted, hinted, hinted, normal, correct, normal, normal, normal, normal}},
        {2, {4}, {hinted, normal, normal, normal, correct, normal, normal, normal, normal}},
    };
    for (const auto& [level, found, after] : cases) {
        SpotDifferencePlay play(twoChanges());
        for (const int cell : found) play.tapAfter(cell);
        play.showHintLevel(level);
        EXPECT_EQ(statesOf(play.after()), after) << "level " << level;
        // Cell 1 is a telling one to look at: in the case with level 1 and cell 4 found, it is
        // hinted on the right.
        EXPECT_EQ(statesOf(play.before())[1], normal) << "the left picture shows no hints";
    }
}

}  // namespace
}  // namespace snoopwick
