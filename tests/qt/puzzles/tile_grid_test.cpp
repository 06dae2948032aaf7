#include <gtest/gtest.h>

#include <QQmlProperty>

#include "support/qml_harness.h"
#include "support/qt_wait.h"

namespace snoopwick {
namespace {

// A grid of `count` square cells that take the grid's tile size, `width` wide and, with a
// `maxHeight`, no taller than that.
QByteArray gridOf(int count, int columns, int maxTile, int width, int maxHeight = 0) {
    return QStringLiteral(R"(
import QtQuick
import Snoopwick
TileGrid {
    id: grid
    width: %1
    columns: %2
    maxTile: %3
    maxHeight: %5
    Repeater {
        model: %4
        Rectangle { width: grid.tileSize; height: grid.tileSize }
    }
})")
        .arg(width)
        .arg(columns)
        .arg(maxTile)
        .arg(count)
        .arg(maxHeight)
        .toUtf8();
}

std::vector<QPointF> cellPositions(QQuickItem* grid) {
    std::vector<QPointF> places;
    for (QQuickItem* child : grid->childItems())
        if (!child->inherits("QQuickRepeater")) places.push_back(child->position());
    return places;
}

TEST(TileGrid, FitsTheTilesToTheWidthWithinTheirLimits) {
    struct Case {
        int columns, maxTile, width;
        qreal tileSize;
    };
    const Case cases[] = {
        {4, 96, 800, 96},   // wide: the largest tile
        {4, 96, 300, 69},   // (300 - 3 × 8) / 4
        {4, 96, 120, 44},   // narrow: never smaller than a finger
        {0, 72, 300, 72},   // no columns: as many of the largest as fit
    };
    for (const Case& c : cases) {
        testing::QmlHarness harness;
        QQuickItem* grid = harness.load(gridOf(6, c.columns, c.maxTile, c.width));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(QQmlProperty::read(grid, "tileSize").toReal(), c.tileSize) << c.width;
    }
}

TEST(TileGrid, ShrinksTheTilesUntilTheirRowsFitTheHeight) {
    struct Case {
        int count, columns, maxHeight;
        qreal tileSize;
    };
    const Case cases[] = {
        {16, 4, 400, 94},  // four rows: (400 - 3 × 8) / 4, under the width's 96
        {16, 4, 300, 69},  // (300 - 3 × 8) / 4
        {6, 4, 90, 44},    // two rows of 41 would fit: never smaller than a finger
        {16, 4, 900, 96},  // room enough: the width's tile
    };
    for (const Case& c : cases) {
        testing::QmlHarness harness;
        QQuickItem* grid = harness.load(gridOf(c.count, c.columns, 96, 800, c.maxHeight));
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(testing::waitUntil([&] {
            return QQmlProperty::read(grid, "tileSize").toReal() == c.tileSize;
        })) << c.count << " in " << c.maxHeight << ": " << QQmlProperty::read(grid, "tileSize").toReal();
        ASSERT_TRUE(testing::waitUntil([&] { return grid->implicitHeight() > 0; }));
        if (c.tileSize > 44) {
            EXPECT_LE(grid->implicitHeight(), c.maxHeight);
        }
    }
}

TEST(TileGrid, CentresEveryRowAndSpacesTilesEightApart) {
    testing::QmlHarness harness;
    QQuickItem* grid = harness.load(gridOf(5, 3, 50, 400));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(testing::waitUntil([&] { return grid->implicitHeight() > 0; }));
    // Rows of three and two tiles of 50: 166 and 108 wide, centred in 400.
    const std::vector<QPointF> expected = {{117, 0}, {175, 0}, {233, 0}, {146, 58}, {204, 58}};
    EXPECT_EQ(cellPositions(grid), expected);
    EXPECT_EQ(grid->implicitHeight(), 108);
}

}  // namespace
}  // namespace snoopwick
