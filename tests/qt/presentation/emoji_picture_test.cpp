/*
 * Tests that EmojiPictureProvider draws an emoji once for an id and height, then hands out the
 * same picture again, and that with a folder it also serves a later provider from disk. The
 * requests leave the width at 0, so the height alone sets the scale. The disk test whitens the
 * kept file between two providers, so a white pixel shows that the picture was read and not drawn.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include "app/fonts.h"
#include "support/kept_pictures.h"
#include "widgets/emoji_picture_provider.h"

namespace snoopwick {

namespace {

using testing::pathOf;
using testing::waitUntilKept;

// The id as an EmojiText asks for it: the emoji percent-encoded whole.
QString idOf(const QString& emoji) { return QString::fromLatin1(QUrl::toPercentEncoding(emoji)); }

// Alpha and saturation both run from 0 to 255. Grey, black and white have saturation 0, so a glyph
// drawn without colour gives false, and so does a null picture, which has no pixels to visit.
bool hasColour(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.alpha() > 200 && pixel.hsvSaturation() > 100) return true;
        }
    return false;
}

}  // namespace

TEST(EmojiPicture, IsDrawnInColourOncePerEmojiAndSize) {
    EmojiPictureProvider provider(fonts::emoji());
    QSize size;
    const QImage apple = provider.requestImage(idOf(QStringLiteral("🍎")), &size, QSize(0, 48));
    ASSERT_FALSE(apple.isNull());
    EXPECT_EQ(size, apple.size());
    EXPECT_GE(apple.height(), 48);  // a line of the font at that pixel size
    EXPECT_TRUE(hasColour(apple));

    const QImage again = provider.requestImage(idOf(QStringLiteral("🍎")), nullptr, QSize(0, 48));
    // Copies of a QImage share their cache key until one is changed, so equal keys mean the same
    // pixel data and not merely equal pixels.
    EXPECT_EQ(again.cacheKey(), apple.cacheKey());  // kept, not drawn again
    const QImage smaller = provider.requestImage(idOf(QStringLiteral("🍎")), nullptr, QSize(0, 24));
    EXPECT_LT(smaller.height(), apple.height());
}

TEST(EmojiPicture, AnEmojiOfSeveralCodePointsIsOnePictureAndNothingIsNoPicture) {
    EmojiPictureProvider provider(fonts::emoji());
    // The detective is a person, a variation selector and more: one glyph, about as wide as tall.
    const QImage detective =
        provider.requestImage(idOf(QStringLiteral("🕵️")), nullptr, QSize(0, 40));
    ASSERT_FALSE(detective.isNull());
    EXPECT_LT(detective.width(), 2 * detective.height());
    EXPECT_TRUE(provider.requestImage(QString(), nullptr, QSize(0, 40)).isNull());
}

TEST(EmojiPicture, ALaterRunReadsThePictureThatAnEarlierRunDrew) {
    QTemporaryDir folder;
    const QString apple = idOf(QStringLiteral("🍎"));
    QSize drawn;
    {
        EmojiPictureProvider earlier(fonts::emoji(), pathOf(folder));
        drawn = earlier.requestImage(apple, nullptr, QSize(0, 48)).size();
        // The file has to be there before it is overwritten below.
        waitUntilKept();
    }
    ASSERT_TRUE(testing::whitenTheOneKeptPicture(folder.path(), drawn));

    EmojiPictureProvider later(fonts::emoji(), pathOf(folder));
    QSize size;
    const QImage read = later.requestImage(apple, &size, QSize(0, 48));
    EXPECT_EQ(size, drawn);
    EXPECT_EQ(read.pixel(0, 0), 0xffffffff);
    EXPECT_TRUE(hasColour(later.requestImage(apple, nullptr, QSize(0, 24))));  // not kept yet
}

}  // namespace snoopwick
