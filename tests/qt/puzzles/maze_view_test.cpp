#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlProperty>

#include "puzzles/maze_drawing.h"
#include "puzzles/maze_fit.h"
#include "puzzles/maze_layout.h"
#include "support/qml_harness.h"
#include "support/qt_wait.h"

namespace snoopwick {
namespace {

// A 3 × 3 maze with one route 0 → 1 → 4 → 3 → 6 → 7 → 8 and a side branch 1 → 2 → 5:
//
//   0   1   2
//   ──┐     │
//   3   4 │ 5
//     ──────
//   6   7   8
MazePuzzle threeByThree() {
    MazePuzzle maze{.size = 3, .openRight = std::vector<bool>(9), .openDown = std::vector<bool>(9),
                    .startCell = 0, .goalCell = 8};
    for (const int cell : {0, 1, 3, 6, 7}) maze.openRight[cell] = true;
    for (const int cell : {1, 2, 3}) maze.openDown[cell] = true;
    return maze;
}

TEST(MazeLayout, WallsAreTheBorderAndEveryClosedInnerSideCutAtTheEdge) {
    const std::vector<QRectF> expected = {
        {0, 0, 300, 7},          {0, 293, 300, 7}, {0, 0, 7, 300}, {293, 0, 7, 300},
        {0, 96.5, 103.5, 7},     // below cell 0, cut at the left edge
        {196.5, 96.5, 7, 107},   // between cells 4 and 5
        {96.5, 196.5, 107, 7},   // below cell 4
        {196.5, 196.5, 103.5, 7},  // below cell 5, cut at the right edge
    };
    EXPECT_EQ(MazeLayout(3, 300).walls(threeByThree()), expected);
}

TEST(MazeLayout, LinesAreATenthOfACellBetweenThreeAndSeven) {
    struct Case {
        int size;
        qreal side, line;
    };
    for (const Case c : {Case{4, 200, 5}, Case{8, 200, 3}, Case{4, 460, 7}, Case{8, 460, 5.75}})
        EXPECT_DOUBLE_EQ(MazeLayout(c.size, c.side).lineWidth(), c.line) << c.size << " " << c.side;
}

TEST(MazeLayout, PartsSitInTheirCells) {
    const MazeLayout layout(3, 300);
    EXPECT_EQ(layout.trailSquare(4), QRectF(130, 130, 40, 40));
    EXPECT_EQ(layout.centreOf(5), QPointF(250, 150));
    EXPECT_DOUBLE_EQ(layout.dotRadius(), 16);
    EXPECT_DOUBLE_EQ(layout.markSize(), 60);
    EXPECT_EQ(layout.cellAt({299.9, 0}), (std::pair{2, 0}));
    EXPECT_EQ(layout.cellAt({300, 0}), std::nullopt);
    EXPECT_EQ(layout.cellAt({-0.1, 50}), std::nullopt);
}

TEST(MazeFit, TheSideIsTheSmallerOfTheWidthAndTheHeightLeftThePadBesideWhenThatIsBigger) {
    const struct {
        qreal width, height, side;
        bool padBeside;
    } rows[] = {
        {900, 0, 460, false},    // no height: the width, up to the largest maze
        {900, 800, 460, false},  // tall: the largest maze with the pad below
        {976, 400, 400, true},   // wide and short: the pad (3 × 58) beside, the maze 400 high
        {400, 700, 400, false},  // narrow: as wide as the view, the pad below
        {500, 420, 310, true},   // below, the maze would be 420 - 174 - 16 = 230
        {300, 300, 200, false},  // no room either way: the smallest maze
    };
    for (const auto& row : rows) {
        MazeFit fit;
        fit.setAvailableWidth(row.width);
        fit.setAvailableHeight(row.height);
        EXPECT_EQ(fit.side(), row.side) << row.width << " × " << row.height;
        EXPECT_EQ(fit.padBeside(), row.padBeside) << row.width << " × " << row.height;
    }
}

// Where the item with this key lies in the view.
QRectF placeIn(QQuickItem* view, const char* key) {
    QQuickItem* item = testing::findItem(view, key);
    return item ? item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height())) : QRectF();
}

TEST(MazeViewSize, TheMazeAndItsArrowsFitTheHeightThatThePuzzleScreenLeaves) {
    testing::QmlHarness harness;
    MazeViewModel maze{threeByThree()};
    QQuickItem* view = harness.load(
        "import QtQuick\nimport Snoopwick\nMazeView { width: 976; availableHeight: 420 }\n");
    ASSERT_NE(view, nullptr);
    QQmlProperty::write(view, "view", QVariant::fromValue(&maze));
    const char* keys[] = {"puzzle-maze", "puzzle-arrow-up", "puzzle-arrow-left",
                          "puzzle-arrow-right", "puzzle-arrow-down"};
    const auto inside = [&] {
        for (const char* key : keys) {
            const QRectF place = placeIn(view, key);
            if (place.isEmpty() || place.bottom() > 420 || place.right() > 976) return false;
        }
        return true;
    };
    EXPECT_TRUE(testing::waitUntil(inside)) << placeIn(view, "puzzle-maze").bottom() << " "
                                            << placeIn(view, "puzzle-arrow-down").bottom();
    // The maze takes the height left under the instruction, not the smallest side.
    EXPECT_GT(placeIn(view, "puzzle-maze").height(), 300);
    EXPECT_EQ(placeIn(view, "puzzle-maze").height(), placeIn(view, "puzzle-maze").width());
}

// The maze view in a window, 300 wide so that the drawing's cells are 100 square, in a loader
// that can take it away again.
class MazeViewTest : public ::testing::Test {
protected:
    MazeViewTest() {
        loader = harness.load(
            "import QtQuick\nimport Snoopwick\nLoader { width: 300; sourceComponent: MazeView {} }\n");
        view = qvariant_cast<QQuickItem*>(loader->property("item"));
        QQmlProperty::write(view, "view", QVariant::fromValue(&maze));
        drawing = qobject_cast<MazeDrawing*>(testing::findItem(view, "puzzle-maze"));
        QObject::connect(&maze, &PuzzleViewModel::moved,
                         [this](const PlayStep& step) { steps.push_back(step); });
        // Taken when shown.
        EXPECT_TRUE(testing::waitUntil([&] { return drawing && drawing->hasActiveFocus(); }));
    }

    // Sends a key press to the drawing; whether it took the key.
    bool press(Qt::Key key, bool repeat = false) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, {}, repeat);
        QCoreApplication::sendEvent(drawing, &event);
        return event.isAccepted();
    }
    int position() const { return maze.play().position(); }
    QString spoken() const { return QQmlProperty::read(drawing, "text").toString(); }

    testing::QmlHarness harness;
    MazeViewModel maze{threeByThree()};
    QQuickItem* loader = nullptr;
    QQuickItem* view = nullptr;
    QPointer<MazeDrawing> drawing;
    std::vector<PlayStep> steps;
};

TEST_F(MazeViewTest, ArrowKeysStepAndAreTakenOtherKeysPassOn) {
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(spoken(), "Maze. You are at row 1, column 1. The clue is at the bottom right.");

    EXPECT_TRUE(press(Qt::Key_Up));  // the outer border: nothing at all
    EXPECT_TRUE(press(Qt::Key_Left));
    EXPECT_EQ(position(), 0);
    EXPECT_TRUE(steps.empty());

    EXPECT_TRUE(press(Qt::Key_Right));
    EXPECT_TRUE(press(Qt::Key_Down, true));  // a held key repeats the step
    EXPECT_EQ(position(), 4);
    EXPECT_EQ(spoken(), "Maze. You are at row 2, column 2. The clue is at the bottom right.");

    EXPECT_TRUE(press(Qt::Key_Right));  // an inner wall
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].feedback, (Feedback{false, "Bonk! A wall is in the way."}));
    EXPECT_EQ(position(), 4);

    EXPECT_FALSE(press(Qt::Key_Space));
    EXPECT_FALSE(press(Qt::Key_A));
}

TEST_F(MazeViewTest, ATapTakesTheFocusAndMovesOnlyToACellBesideTheDetective) {
    ASSERT_NE(drawing, nullptr);
    drawing->setFocus(false);
    ASSERT_FALSE(drawing->hasActiveFocus());

    harness.clickAt(drawing, {250, 250});  // two cells away, diagonally
    EXPECT_TRUE(drawing->hasActiveFocus());
    EXPECT_EQ(position(), 0);
    harness.clickAt(drawing, {250, 50});  // two cells away in the row
    EXPECT_EQ(position(), 0);
    harness.clickAt(drawing, {150, 50});
    EXPECT_EQ(position(), 1);
    harness.clickAt(drawing, {150, 150});
    EXPECT_EQ(position(), 4);
    EXPECT_TRUE(steps.empty());
}

TEST_F(MazeViewTest, ThePadStepsAndTheMazeIsSolvedAtTheClue) {
    for (const char* key : {"puzzle-arrow-right", "puzzle-arrow-down", "puzzle-arrow-left",
                            "puzzle-arrow-down", "puzzle-arrow-right", "puzzle-arrow-right"}) {
        QQuickItem* arrow = testing::findItem(view, key);
        ASSERT_NE(arrow, nullptr) << key;
        harness.click(arrow);
    }
    EXPECT_EQ(position(), 8);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].feedback, (Feedback{true, "You made it to the clue!"}));
    EXPECT_TRUE(steps[0].solved);
    EXPECT_TRUE(drawing->hasActiveFocus());  // the pad leaves the keyboard on the maze
    EXPECT_TRUE(harness.accessibleNames().contains("Up"));
}

TEST_F(MazeViewTest, TheDrawingShowsTrailHintDotsAndWallsInTheirColours) {
    press(Qt::Key_Right);  // cell 0 joins the trail
    maze.showHintLevel(1);  // dots on cells 4 and 3
    ASSERT_TRUE(harness.settle());
    const QImage picture = harness.window().grabWindow();

    const QPointF origin = drawing->mapToScene({0, 0});
    const auto colourAt = [&](qreal x, qreal y) {
        return picture.pixelColor((origin + QPointF(x, y)).toPoint());
    };
    const QColor white(Qt::white), navy(0x1B, 0x2A, 0x6B);
    EXPECT_EQ(colourAt(200, 150), navy);                     // the wall between 4 and 5
    EXPECT_EQ(colourAt(150, 150), QColor(0xF5, 0x9E, 0x0B));  // a hint dot, amber
    EXPECT_EQ(colourAt(50, 150), QColor(0xF5, 0x9E, 0x0B));
    const QColor trail = colourAt(50, 50);  // translucent blue over white
    EXPECT_LT(trail.red(), 230);
    EXPECT_GT(trail.blue(), 240);
    EXPECT_EQ(colourAt(50, 85), white);  // outside the trail square, above the wall
}

TEST_F(MazeViewTest, TheKeyboardFocusGoesWithTheView) {
    ASSERT_TRUE(drawing->hasActiveFocus());
    loader->setProperty("active", false);
    ASSERT_TRUE(testing::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return drawing.isNull();
    }));
    QQuickItem* focus = harness.window().activeFocusItem();
    EXPECT_TRUE(focus == loader || focus == harness.window().contentItem());
}

}  // namespace
}  // namespace snoopwick
