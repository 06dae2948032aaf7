/*
 * Checks the search scene by tapping cells and reading back the tiles and the target chips. Chips
 * keep the order of the target list whatever order the finds come in, and the hint aims at the
 * first target in that list still unfound. A cell can be both wrong and hinted, and the tests pin
 * down which mark shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/puzzles/play/hidden_object_play.h"
#include "play_test_helpers.h"

namespace snoopwick {
namespace {

using testing::item;
using testing::spokenOf;
using testing::statesOf;
using enum TileState;

// Two rows of five; the child is asked for the fox (cell 7), then the lemon (cell 2).
HiddenObjectPuzzle foxAndLemon() {
    std::vector<PuzzleItem> items;
    for (const char* name :
         {"apple", "banana", "lemon", "puppy", "kitten", "frog", "grapes", "fox", "rocket", "moon"})
        items.push_back(item(name));
    return {.columns = 5, .items = items, .targets = {7, 2}};
}

std::vector<bool> foundChips(const HiddenObjectPlay& play) {
    std::vector<bool> found;
    for (const TargetChip& chip : play.chips()) found.push_back(chip.found);
    return found;
}

TEST(HiddenObjectPlay, TargetsAreFoundInAnyOrderWhileHintsKeepToTheFirstUnfound) {
    HiddenObjectPlay play(foxAndLemon());
    EXPECT_EQ(play.chips()[0], (TargetChip{std::string(item("fox").emoji), "fox", false}));

    EXPECT_EQ(play.tapCell(2), testing::rightStep("You found the lemon!"));
    EXPECT_EQ(foundChips(play), (std::vector{false, true}));
    EXPECT_EQ(spokenOf(play.scene())[2], "lemon, found");
    EXPECT_EQ(play.tapCell(2), PlayStep{});

    // The lemon is found, so the hint aims at the fox: 7 / 5 is row 1, which lights cells 5 to 9.
    // Level 2 then narrows this to cell 7 alone.
    play.showHintLevel(1);
    EXPECT_EQ(statesOf(play.scene()), (std::vector{normal, normal, correct, normal, normal,  //
                                                   hinted, hinted, hinted, hinted, hinted}));
    play.showHintLevel(2);
    EXPECT_EQ(statesOf(play.scene()), (std::vector{normal, normal, correct, normal, normal,  //
                                                   normal, normal, hinted, normal, normal}));

    EXPECT_EQ(play.tapCell(7), testing::solvingStep("You found the fox!"));
    EXPECT_EQ(foundChips(play), (std::vector{true, true}));
    EXPECT_EQ(play.tapCell(0), PlayStep{});
}

TEST(HiddenObjectPlay, AWrongTapIsMarkedUntilTheNextOne) {
    HiddenObjectPlay play(foxAndLemon());
    play.showHintLevel(1);
    EXPECT_EQ(play.tapCell(6), testing::wrongStep("That is a grapes. Keep looking!"));
    EXPECT_EQ(spokenOf(play.scene())[6], "grapes, not this one") << "wrong before hinted";
    // A new wrong tap moves the mark: cell 6 falls back to hinted, since it lies in the fox's row.
    EXPECT_EQ(play.tapCell(0), testing::wrongStep("That is a apple. Keep looking!"));
    EXPECT_EQ(statesOf(play.scene())[6], hinted);
    EXPECT_EQ(statesOf(play.scene())[0], wrong);

    // The level stays at 1 while its target changes from the fox to the lemon, so the lit row
    // moves from cells 5 to 9 up to cells 0 to 4.
    play.tapCell(7);
    EXPECT_EQ(statesOf(play.scene())[0], hinted) << "no longer wrong, and in the lemon's row";
}

TEST(HiddenObjectPlay, TheSpokenTaskNamesTheThingsToFindInTheirOrder) {
    EXPECT_EQ(HiddenObjectPlay(foxAndLemon()).spokenTask(), "Find these things: fox and lemon.");
}

}  // namespace
}  // namespace snoopwick
