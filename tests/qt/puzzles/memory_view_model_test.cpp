/*
 * Tests the memory puzzle's timing without waiting. A hand-run timer takes the place of the real
 * one: tapping cards or asking for a hint sets its pending time, and fire() ends that time at
 * once. What the cards show is read from their spoken labels, and the moves reported to the screen
 * are collected in steps.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <memory>

#include "puzzles/memory_view_model.h"
#include "support/manual_wake_timer.h"
#include "unit/puzzles/play/play_test_helpers.h"

namespace snoopwick {
namespace {

using namespace std::chrono_literals;
using testing::item;

// Three pairs: apples on cards 1 and 5, puppies on 2 and 4, rockets on 3 and 6.
MemoryPuzzle threePairs() {
    const PuzzleItem apple = item("apple"), puppy = item("puppy"), rocket = item("rocket");
    return {.columns = 3, .cards = {apple, puppy, rocket, puppy, apple, rocket}};
}

// A memory view whose timer the test runs, and what it told the screen.
struct MemoryHarness {
    // useTimer takes over the timer, so the raw pointer is good only while memory lives. The
    // connection captures this, so a harness must stay where it was made.
    MemoryHarness() {
        auto manual = std::make_unique<testing::ManualWakeTimer>();
        timer = manual.get();
        memory.useTimer(std::move(manual));
        QObject::connect(&memory, &PuzzleViewModel::moved,
                         [this](const PlayStep& step) { steps.push_back(step); });
    }

    QString label(int tileId) {
        // Card ids start at 1 and rows at 0, so card 3 is row 2.
        QAbstractItemModel* cards = memory.cards();
        return cards->data(cards->index(tileId - 1, 0), cards->roleNames().key("spokenLabel"))
            .toString();
    }
    int faceUp() {
        int count = 0;
        // Each card whose label does not say "face down" counts, whether it is selected or just
        // peeked at.
        for (int id = 1; id <= 6; ++id) count += label(id).contains("face down") ? 0 : 1;
        return count;
    }

    MemoryViewModel memory{threePairs()};
    testing::ManualWakeTimer* timer = nullptr;
    std::vector<PlayStep> steps;
};

TEST(MemoryViewModel, TwoDifferentCardsTurnBackWhenTheirTimeIsUpAndBlockAThirdTapTillThen) {
    MemoryHarness h;
    h.memory.tapCard(1);
    h.memory.tapCard(2);
    ASSERT_EQ(h.steps.size(), 1u);
    EXPECT_EQ(h.steps[0].feedback->text, "apple and puppy do not match.");
    EXPECT_EQ(h.timer->pending, 1100ms);

    h.memory.tapCard(3);  // ignored: two are open
    EXPECT_EQ(h.label(3), "Card 3, face down");
    EXPECT_EQ(h.label(2), "Card 2: puppy, selected");

    h.timer->fire();
    EXPECT_EQ(h.faceUp(), 0);
    h.memory.tapCard(3);
    EXPECT_EQ(h.label(3), "Card 3: rocket, selected");
}

TEST(MemoryViewModel, AHintDuringTheTurnBackPeeksAndThePairTurnsBackWhenThePeekEnds) {
    MemoryHarness h;
    h.memory.tapCard(1);
    h.memory.tapCard(2);
    h.memory.showHintLevel(1);
    // One timer serves both: 1400 ms in all, not 1100 + 1400.
    EXPECT_EQ(h.timer->pending, 1400ms);  // the turn-back is replaced, not added to
    EXPECT_EQ(h.faceUp(), 6);

    h.timer->fire();
    // A single firing ends the peek and turns the open pair back, with nothing left pending.
    EXPECT_EQ(h.faceUp(), 0);
    EXPECT_FALSE(h.timer->pending);
}

TEST(MemoryViewModel, EachNewHintStepPeeksOnceForLongerAndTapsWaitForThePeekToEnd) {
    MemoryHarness h;
    const std::chrono::milliseconds lengths[] = {1400ms, 1900ms, 2400ms};
    for (int level = 1; level <= 3; ++level) {
        h.memory.showHintLevel(level);
        EXPECT_EQ(h.timer->pending, lengths[level - 1]) << level;
        h.memory.tapCard(1);  // ignored while peeking
        h.timer->fire();
        // Also proves that the tap was dropped: had it counted, card 1 would still be open after
        // the peek.
        EXPECT_EQ(h.faceUp(), 0) << level;
    }
    h.memory.showHintLevel(3);  // a level already shown: no second peek
    EXPECT_FALSE(h.timer->pending);
    EXPECT_EQ(h.faceUp(), 0);
    EXPECT_TRUE(h.steps.empty());
}

TEST(MemoryViewModel, ItsPendingTimerGoesWithTheView) {
    auto memory = std::make_unique<MemoryViewModel>(threePairs());
    auto manual = std::make_unique<testing::ManualWakeTimer>();
    const QPointer<testing::ManualWakeTimer> timer = manual.get();
    memory->useTimer(std::move(manual));
    memory->tapCard(1);
    memory->tapCard(2);
    ASSERT_TRUE(timer->pending);
    // The view owns the timer, and a QPointer becomes null when its object is destroyed.
    memory.reset();
    EXPECT_TRUE(timer.isNull());
}

}  // namespace
}  // namespace snoopwick
