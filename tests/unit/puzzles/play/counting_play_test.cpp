/*
 * Drives the counting puzzle's play rules with two hand-written records, so the expected tiles can
 * be worked out from the picture list. The tests tap an answer button by its index, not its
 * number, or set a hint level, then compare the returned step and the tiles read back afterwards.
 * Taps and hints act on the same answer buttons: a wrong tap marks a button, and a hint fades one
 * that is still unmarked.
 */
#include <gtest/gtest.h>

#include "domain/puzzles/play/counting_play.h"
#include "play_test_helpers.h"

namespace snoopwick {
namespace {

using testing::item;
using testing::spokenOf;
using testing::statesOf;
using enum TileState;

// Three apples among two other pictures, as dealt at difficulty 1.
CountingPuzzle threeApples() {
    const PuzzleItem apple = item("apple");
    return {.question = "How many apple pictures can you count?",
            .pictures = {apple, item("puppy"), apple, item("kitten"), apple},
            .target = apple,
            .options = {4, 3, 2},
            .answer = 3,
            .tip = "Touch each apple with your finger as you count."};
}

// Three stars and two more, as dealt at difficulty 3.
CountingPuzzle threeStarsAndTwoMore() {
    // The empty slot at index 3 splits the two groups and is no picture to count, so six slots
    // hold five stars.
    const PuzzleItem star = item("star");
    return {.question = "3 star + 2 more star. How many altogether?",
            .pictures = {star, star, star, std::nullopt, star, star},
            .target = star,
            .options = {5, 6, 4, 7},
            .answer = 5,
            .tip = "Start at 3 and count on 2 more."};
}

TEST(CountingPlay, TheRightNumberSolvesAndWrongOnesAreMarked) {
    CountingPlay play(threeApples());
    EXPECT_EQ(play.instruction(), "How many apple pictures can you count?");
    EXPECT_EQ(play.chooseOption(0), testing::wrongStep("Not 4. Count again slowly."));
    // A second tap on a button already marked wrong gives an empty step, so the same mistake is
    // not answered twice.
    EXPECT_EQ(play.chooseOption(0), PlayStep{});
    EXPECT_EQ(statesOf(play.answers()), (std::vector{wrong, normal, normal}));
    EXPECT_EQ(spokenOf(play.answers()),
              (std::vector<std::string>{"Answer 4, not this one", "Answer 3", "Answer 2"}));

    EXPECT_EQ(play.chooseOption(1), testing::solvingStep("3 is right \u2014 great counting!"));
    EXPECT_EQ(statesOf(play.answers()), (std::vector{wrong, correct, normal}));
    // The puzzle is solved, so even an untried wrong button no longer answers.
    EXPECT_EQ(play.chooseOption(2), PlayStep{});
}

TEST(CountingPlay, HintStepsLightUpCountForTheChildAndFadeOneWrongButton) {
    struct Case {
        int level;
        std::vector<TileState> pictures;
        std::string hint;
        std::vector<TileState> answers;
    };
    const std::string tip = "Hint: Touch each apple with your finger as you count.";
    const Case cases[] = {
        {0, {normal, normal, normal, normal, normal}, "", {normal, normal, normal}},
        {1, {hinted, normal, hinted, normal, hinted}, "", {normal, normal, normal}},
        {2, {hinted, normal, hinted, normal, hinted}, tip, {normal, normal, normal}},
        {3, {hinted, normal, hinted, normal, hinted}, tip, {faded, normal, normal}},
    };
    // A fresh play for each row keeps the levels independent. The steps add up: level 1 lights the
    // targets, level 2 adds the tip, and level 3 keeps both and fades the first wrong button, here
    // the 4.
    for (const auto& [level, pictures, hint, answers] : cases) {
        CountingPlay play(threeApples());
        play.showHintLevel(level);
        EXPECT_EQ(statesOf(play.pictures()), pictures) << level;
        EXPECT_EQ(play.hintText(), hint) << level;
        EXPECT_EQ(statesOf(play.answers()), answers) << level;
    }
}

TEST(CountingPlay, TheLastStepNumbersAllButTheLastTwoTargets) {
    CountingPlay apples(threeApples());
    apples.chooseOption(0);  // 4 tried: the hint fades the next wrong button instead
    apples.showHintLevel(3);
    // With an answer of 3 only the first apple is numbered.
    EXPECT_EQ(spokenOf(apples.pictures()),
              (std::vector<std::string>{"apple number 1, hint", "puppy", "apple, hint", "kitten",
                                        "apple, hint"}));
    EXPECT_EQ(apples.pictures()[0].caption, "1");
    EXPECT_EQ(statesOf(apples.answers()), (std::vector{wrong, normal, faded}));
    // A faded button takes no tap, though the 2 was never tried.
    EXPECT_EQ(apples.chooseOption(2), PlayStep{});

    CountingPlay stars(threeStarsAndTwoMore());
    stars.showHintLevel(3);
    const auto pictures = stars.pictures();
    ASSERT_EQ(pictures.size(), 6u);
    EXPECT_TRUE(pictures[3].gap);
    EXPECT_EQ(pictures[3].text, "+");
    std::vector<std::string> captions;
    for (const Tile& tile : pictures) captions.push_back(tile.caption);
    // Five stars less two leaves the numbers 1 to 3. The gap at index 3 gets no caption, and the
    // child counts on from there to 5.
    EXPECT_EQ(captions, (std::vector<std::string>{"1", "2", "3", "", "", ""}));
    EXPECT_EQ(statesOf(stars.answers()), (std::vector{normal, faded, normal, normal}));
}

}  // namespace
}  // namespace snoopwick
