/*
 * Plays a two-round matching puzzle by option index and checks the round shown, the returned steps
 * and the tile states. A right pick moves on to the next round, and only the last one solves the
 * puzzle; wrong picks belong to their round, while the hint level carries over. Faded and wrongly
 * picked options both refuse taps.
 */
#include <gtest/gtest.h>

#include "domain/puzzles/play/matching_play.h"
#include "play_test_helpers.h"

namespace snoopwick {
namespace {

using testing::item;
using testing::statesOf;
using enum TileState;

// Two rounds of three options, as dealt at difficulty 1: match the banana, then find the rocket
// among the animals.
MatchingPuzzle twoRounds() {
    // The answer sits at index 1 in both rounds, so the same tap is right in each.
    return {.rounds = {{.prompt = "Find the banana that matches the clue card.",
                        .clue = item("banana"),
                        .options = {item("apple"), item("banana"), item("lemon")},
                        .answer = 1},
                       {.prompt = "Which one does not belong with the others?",
                        .clue = std::nullopt,
                        .options = {item("puppy"), item("rocket"), item("kitten")},
                        .answer = 1}}};
}

TEST(MatchingPlay, RightAnswersMoveThroughTheRoundsToTheEnd) {
    MatchingPlay play(twoRounds());
    EXPECT_EQ(play.roundHeading(), "Round 1 of 2");
    EXPECT_EQ(play.instruction(), "Find the banana that matches the clue card.");
    ASSERT_TRUE(play.clueCard());
    EXPECT_EQ(play.clueCard()->spokenLabel(), "Clue card: banana, selected");

    // This wrong pick marks option 0, and the check below depends on it: the mark must be gone
    // when the second round shows its own option 0.
    play.tapOption(0);
    EXPECT_EQ(play.tapOption(1), testing::rightStep("Correct \u2014 the banana!"));
    EXPECT_EQ(play.roundHeading(), "Round 2 of 2");
    EXPECT_FALSE(play.clueCard());
    EXPECT_EQ(statesOf(play.options()), (std::vector{normal, normal, normal}));  // picks forgotten
    EXPECT_EQ(play.options()[0].label, "puppy");
    EXPECT_EQ(play.options()[0].id, 1);

    EXPECT_EQ(play.tapOption(1), testing::solvingStep("Correct \u2014 the rocket!"));
    EXPECT_TRUE(play.finished());
    EXPECT_EQ(play.instruction(), "All matched! \u2705");
    EXPECT_EQ(play.roundHeading(), "");
    EXPECT_TRUE(play.options().empty());
}

TEST(MatchingPlay, AWrongPickIsMarkedAndTakesNoSecondTap) {
    MatchingPlay play(twoRounds());
    EXPECT_EQ(play.tapOption(2), testing::wrongStep("Not the lemon. Look again!"));
    EXPECT_EQ(play.tapOption(2), PlayStep{});
    EXPECT_EQ(statesOf(play.options()), (std::vector{normal, normal, wrong}));
    EXPECT_EQ(testing::tappableOf(play.options()), (std::vector{true, true, false}));
    EXPECT_EQ(play.options()[2].spokenLabel(), "lemon, not this one");
}

TEST(MatchingPlay, HintsFadeWrongOptionsButNeverTheAnswerOrAWrongPick) {
    struct Case {
        int level;
        bool pickedLemonWrongly;
        std::vector<TileState> states;
    };
    // Level 2 fades the first wrong option and level 3 both. In the last row the lemon keeps its
    // wrong mark, since fading does not cover a pick already made.
    const Case cases[] = {
        {1, false, {normal, normal, normal}},
        {2, false, {faded, normal, normal}},
        {3, false, {faded, normal, faded}},  // only the answer is left
        {3, true, {faded, normal, wrong}},
    };
    for (const auto& [level, pickedLemonWrongly, states] : cases) {
        MatchingPlay play(twoRounds());
        if (pickedLemonWrongly) play.tapOption(2);
        play.showHintLevel(level);
        EXPECT_EQ(statesOf(play.options()), states) << level << pickedLemonWrongly;
        // The apple is faded in the rows from level 2 up, and a faded option returns an empty
        // step; at level 1 it still answers.
        EXPECT_EQ(play.tapOption(0),
                  level >= 2 ? PlayStep{} : testing::wrongStep("Not the apple. Look again!"));
    }
}

TEST(MatchingPlay, OddOneOutRoundsCountTheAlikeOptionsInTheirHint) {
    MatchingPlay play(twoRounds());
    play.showHintLevel(1);
    EXPECT_EQ(play.hintText(), "");  // a round with a clue card needs none
    play.tapOption(1);
    // The level set in the first round is still 1 here, so the hint text appears without a new
    // call.
    EXPECT_EQ(play.hintText(), "Hint: two of them are the same kind of thing.");
    EXPECT_EQ(statesOf(play.options()), (std::vector{normal, normal, normal}));

    MatchingPuzzle four = twoRounds();
    // A third animal leaves the answer at index 1 and makes the alike count 4 - 1 = 3. Level 2
    // still fades just one option, the first wrong one.
    four.rounds[1].options.push_back(item("frog"));
    MatchingPlay fourOptions(four);
    fourOptions.tapOption(1);
    fourOptions.showHintLevel(2);
    EXPECT_EQ(fourOptions.hintText(), "Hint: three of them are the same kind of thing.");
    EXPECT_EQ(statesOf(fourOptions.options()), (std::vector{faded, normal, normal, normal}));
}

TEST(MatchingPlay, TheSpokenTaskTellsTheRoundAsItIsNow) {
    MatchingPlay play(twoRounds());
    EXPECT_EQ(play.spokenTask(), "Round 1 of 2. Find the banana that matches the clue card.");
    play.tapOption(1);
    EXPECT_EQ(play.spokenTask(), "Round 2 of 2. Which one does not belong with the others?");
}

}  // namespace
}  // namespace snoopwick
