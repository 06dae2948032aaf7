/*
 * Plays a six-card board and checks pairs, mismatches and hint peeks. No clock runs here: a step
 * names in wakeAfter how long to wait, and the test calls wake() itself to stand for that time
 * having passed. Between such a step and its wake() the board takes no taps, so a test must wake
 * the play before opening more cards. One wake() serves two jobs, ending a peek and turning back a
 * mismatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/puzzles/play/memory_play.h"
#include "play_test_helpers.h"

namespace snoopwick {
namespace {

using namespace std::chrono_literals;
using testing::item;
using testing::spokenOf;
using testing::statesOf;
using testing::textsOf;
using enum TileState;

// Three pairs: apples at 0 and 4, puppies at 1 and 3, rockets at 2 and 5.
MemoryPuzzle threePairs() {
    const PuzzleItem apple = item("apple"), puppy = item("puppy"), rocket = item("rocket");
    return {.columns = 3, .cards = {apple, puppy, rocket, puppy, apple, rocket}};
}

const std::string kFaceDown = "\u2753";

// A mismatch carries both feedback and a wait; a peek, below, carries the wait alone.
PlayStep turnBack(std::string text) {
    PlayStep step = testing::wrongStep(std::move(text));
    step.wakeAfter = 1100ms;
    return step;
}

PlayStep peekFor(std::chrono::milliseconds length) {
    return {.wakeAfter = length};
}

TEST(MemoryPlay, PairsStayUpUntilEveryCardIsMatched) {
    MemoryPlay play(threePairs());
    EXPECT_EQ(spokenOf(play.cards())[0], "Card 1, face down");
    EXPECT_EQ(play.tapCard(0), PlayStep{});
    EXPECT_EQ(play.tapCard(0), PlayStep{});  // an open card cannot be opened again
    EXPECT_EQ(spokenOf(play.cards())[0], "Card 1: apple, selected");
    EXPECT_EQ(play.tapCard(4), testing::rightStep("A pair of apple!"));
    EXPECT_EQ(statesOf(play.cards()),
              (std::vector{correct, normal, normal, normal, correct, normal}));
    EXPECT_EQ(spokenOf(play.cards())[4], "Card 5: apple, found");
    EXPECT_EQ(play.tapCard(4), PlayStep{});  // nor a matched one

    play.tapCard(1);
    EXPECT_EQ(play.tapCard(3), testing::rightStep("A pair of puppy!"));
    // Either card of a pair may be opened first; here it is the later one.
    play.tapCard(5);
    EXPECT_EQ(play.tapCard(2), testing::solvingStep("A pair of rocket!"));
    EXPECT_TRUE(play.done());
}

TEST(MemoryPlay, TwoDifferentCardsBlockAThirdTapUntilTheyTurnBack) {
    MemoryPlay play(threePairs());
    play.tapCard(0);
    EXPECT_EQ(play.tapCard(1), turnBack("apple and puppy do not match."));
    EXPECT_EQ(play.tapCard(2), PlayStep{});
    EXPECT_EQ(textsOf(play.cards()),
              (std::vector<std::string>{"\U0001F34E", "\U0001F436", kFaceDown, kFaceDown, kFaceDown, kFaceDown}));

    // Waking turns both cards back and returns an empty step, so no further wake is asked for.
    EXPECT_EQ(play.wake(), PlayStep{});
    // Parentheses, not braces: this makes six copies of one value.
    EXPECT_EQ(statesOf(play.cards()), (std::vector(6, normal)));
    EXPECT_EQ(textsOf(play.cards()), (std::vector(6, kFaceDown)));
    play.tapCard(2);
    EXPECT_EQ(statesOf(play.cards())[2], selected);
}

TEST(MemoryPlay, EachNewHintStepShowsEveryCardOnceAndLongerEachTime) {
    MemoryPlay play(threePairs());
    play.tapCard(0);  // one card open when the hint comes
    // Each level shows the cards 500 ms longer than the one before, and level 1 is at index 0.
    const std::chrono::milliseconds lengths[] = {1400ms, 1900ms, 2400ms};
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(play.showHintLevel(level), peekFor(lengths[level - 1])) << level;
        EXPECT_TRUE(play.peeking());
        EXPECT_EQ(spokenOf(play.cards())[1], "Card 2: puppy");
        EXPECT_EQ(play.tapCard(4), PlayStep{}) << "taps wait for the peek to end";
        // Only the peek ends here. Card 0 was opened alone before the hint, with no mismatch to
        // undo, so it must stay selected.
        play.wake();
        EXPECT_FALSE(play.peeking());
        EXPECT_EQ(textsOf(play.cards())[1], kFaceDown);
        EXPECT_EQ(statesOf(play.cards())[0], selected) << "the open card stays open";
    }
    EXPECT_EQ(play.showHintLevel(3), PlayStep{}) << "a step already seen does not peek again";
    EXPECT_FALSE(play.peeking());

    MemoryPlay next(threePairs());  // a new puzzle peeks again at every step
    EXPECT_EQ(next.showHintLevel(1), peekFor(1400ms));
}

TEST(MemoryPlay, AHintWhileTwoDifferentCardsAreUpTurnsThemBackWhenThePeekEnds) {
    MemoryPlay play(threePairs());
    play.tapCard(0);
    play.tapCard(1);
    // The peek's wake replaces the pending turn-back.
    EXPECT_EQ(play.showHintLevel(1), peekFor(1400ms));
    EXPECT_EQ(textsOf(play.cards())[2], "\U0001F680");
    EXPECT_EQ(play.tapCard(2), PlayStep{});

    // This one wake ends the peek and turns back apple and puppy too; if it ended only the peek,
    // the two cards would stay up with no wake left to close them.
    play.wake();
    EXPECT_EQ(textsOf(play.cards()), (std::vector(6, kFaceDown)));
    EXPECT_EQ(statesOf(play.cards()), (std::vector(6, normal)));
    play.tapCard(0);
    EXPECT_EQ(play.tapCard(4), testing::rightStep("A pair of apple!"));
}

}  // namespace
}  // namespace snoopwick
