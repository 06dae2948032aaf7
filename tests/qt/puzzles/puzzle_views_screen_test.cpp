/*
 * Opens puzzles through the real QML screen and checks what appears there. Each test loads the
 * opener, sets its opening, invokes openPuzzle and then polls, since the view's items may not be
 * there at once. Collected QML warnings count as failures, so a broken binding is caught even when
 * the view still shows.
 */
#include <gtest/gtest.h>

#include <QQmlProperty>

#include "puzzles/puzzle_opening.h"
#include "support/puzzle_screen_opener.h"
#include "support/qml_harness.h"
#include "support/qt_wait.h"

namespace snoopwick {
namespace {

// The seed depends only on the attempt, 7 for attempt 0 and 8 for attempt 1, so a new puzzle gets
// another seed while test runs stay repeatable.
PuzzleOpening openingOf(PuzzleKind kind) {
    return {{.kind = kind,
             .difficulty = 5,
             .type = "Any",
             .goal = "Find the clue.",
             .hints = {"Look closely."},
             .seedFor = [](int attempt) { return 7 + static_cast<std::uint64_t>(attempt); }},
            std::make_shared<const CasePack>()};
}

TEST(PuzzleViewsOnTheScreen, EachKindShowsItsViewWithItsKeysAndWithoutAWarning) {
    struct Case {
        PuzzleKind kind;
        const char* firstKey;
    };
    // Memory waits for tile 16 rather than tile 1, so its board must have at least that many tiles
    // at difficulty 5.
    for (const Case c : {Case{PuzzleKind::maze, "puzzle-maze"},
                         Case{PuzzleKind::memory, "puzzle-tile-16"},
                         Case{PuzzleKind::sequence, "puzzle-tile-1"},
                         Case{PuzzleKind::spotDifference, "puzzle-tile-1"},
                         Case{PuzzleKind::hiddenObject, "puzzle-tile-1"}}) {
        // A fresh harness for each kind keeps one kind's warnings from failing the next.
        testing::QmlHarness harness;
        QQuickItem* navigation = harness.load(testing::kPuzzleScreenOpener);
        ASSERT_NE(navigation, nullptr);
        navigation->setProperty("opening", QVariant::fromValue(openingOf(c.kind)));
        QMetaObject::invokeMethod(navigation, "openPuzzle");
        ASSERT_TRUE(testing::waitUntil([&] { return testing::findItem(navigation, c.firstKey); }))
            << c.firstKey;
        // Settling first lets warnings from late bindings arrive before they are read.
        ASSERT_TRUE(harness.settle());
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
    }
}

TEST(PuzzleViewsOnTheScreen, EveryNewMazeTakesTheKeyboard) {
    testing::QmlHarness harness;
    QQuickItem* navigation = harness.load(testing::kPuzzleScreenOpener);
    ASSERT_NE(navigation, nullptr);
    navigation->setProperty("opening", QVariant::fromValue(openingOf(PuzzleKind::maze)));
    QMetaObject::invokeMethod(navigation, "openPuzzle");
    const auto mazeHasFocus = [&] {
        // Looked up again on each call, because a new puzzle replaces the maze item.
        QQuickItem* maze = testing::findItem(navigation, "puzzle-maze");
        return maze && maze->hasActiveFocus();
    };
    ASSERT_TRUE(testing::waitUntil(mazeHasFocus));
    QQuickItem* first = testing::findItem(navigation, "puzzle-maze");

    // From the top left corner the only ways out are down and right, so at least one key moves,
    // and neither can lead back to the start.
    harness.type({}, Qt::Key_Down);  // the first move of an 8 × 8 maze from seed 7 is either way
    harness.type({}, Qt::Key_Right);
    EXPECT_NE(QQmlProperty::read(first, "text").toString(),
              "Maze. You are at row 1, column 1. The clue is at the bottom right.");

    harness.click(testing::findItem(navigation, "puzzle-new"));
    ASSERT_TRUE(testing::waitUntil(
        [&] { return testing::findItem(navigation, "puzzle-maze") != first && mazeHasFocus(); }));
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

}  // namespace
}  // namespace snoopwick
