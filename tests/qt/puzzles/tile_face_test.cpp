/*
 * Checks the tile background twice: as a picture drawn for a pixel density, and as a QML item in a
 * window. Both compare pixels with the theme's own colours, so a new palette needs no change here.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <cmath>

#include "core/theme.h"
#include "puzzles/tile_face.h"
#include "support/qml_harness.h"
#include "support/qt_wait.h"

namespace snoopwick {
namespace {

// Reads the colour with its alpha; look is an unchecked index into the theme's list.
QColor faceOf(int look) { return QColor::fromRgba(theme().tileLooks[look].face); }
QColor borderOf(int look) { return QColor::fromRgba(theme().tileLooks[look].border); }

TEST(TileFacePicture, HasTheLooksFaceInsideItsBorderAndRoundCornersAtEveryDensity) {
    constexpr int kCorrect = 2;  // a 3-pixel border
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage picture = tileFacePicture(kCorrect, ratio);
        // Two corners plus 2 pixels between them, scaled and rounded up: a corner of 10 would give
        // 22 at density 1 and 44 at density 2.
        const int side = static_cast<int>(std::ceil((2 * tileFaceCorner() + 2) * ratio));
        ASSERT_EQ(picture.size(), QSize(side, side));
        EXPECT_EQ(picture.pixelColor(side / 2, side / 2), faceOf(kCorrect));
        // Row 1 or 2, by density, lies within the border, and the middle column keeps clear of the
        // round corners.
        EXPECT_EQ(picture.pixelColor(side / 2, static_cast<int>(ratio)), borderOf(kCorrect));
        EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);  // outside the rounded corner
    }
    EXPECT_EQ(tileFacePicture(0, 1).pixelColor(15, 15), faceOf(0));
}

TEST(TileFaceItem, ShowsItsLookAndEndsAChangeInTheNewLook) {
    testing::QmlHarness harness;
    QQuickItem* face = harness.load(R"(
import QtQuick
import Snoopwick
TileFace { width: 120; height: 120; look: 0 }
)");
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(harness.settle());
    // Grabs the window anew on each call, so polling sees the current colour.
    const auto centre = [&] { return harness.window().grabWindow().pixelColor(60, 60); };
    EXPECT_EQ(centre(), faceOf(0));

    face->setProperty("look", 3);  // wrong: light red
    // In-between colours of a gradual change just fail the comparison and are polled again.
    EXPECT_TRUE(testing::waitUntil([&] { return centre() == faceOf(3); }));
}

}  // namespace
}  // namespace snoopwick
