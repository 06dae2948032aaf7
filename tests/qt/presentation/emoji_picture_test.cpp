#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>
#include <filesystem>

#include "app/fonts.h"
#include "widgets/emoji_picture_files.h"
#include "widgets/emoji_picture_provider.h"

namespace snoopwick {

namespace {

// The id as an EmojiText asks for it: the emoji percent-encoded whole.
QString idOf(const QString& emoji) { return QString::fromLatin1(QUrl::toPercentEncoding(emoji)); }

bool hasColour(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.alpha() > 200 && pixel.hsvSaturation() > 100) return true;
        }
    return false;
}

std::filesystem::path pathOf(const QTemporaryDir& folder) {
    return std::filesystem::path(folder.path().toStdU16String());
}

// Pictures are kept on a worker thread.
void waitUntilKept() { QThreadPool::globalInstance()->waitForDone(); }

QImage filled(int width, int height, Qt::GlobalColor colour) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

// The path of the one file in `folder`; empty when it holds none or several.
QString onlyFileIn(const QString& folder) {
    const QStringList files = QDir(folder).entryList(QDir::Files);
    return files.size() == 1 ? QDir(folder).filePath(files.first()) : QString();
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
        waitUntilKept();
    }
    // The kept file's pixels are painted white, so that a picture drawn anew would show.
    const QStringList revisions = QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(revisions.size(), 1);
    QFile file(onlyFileIn(folder.filePath(revisions.first())));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 pixelBytes = qint64(drawn.width()) * drawn.height() * 4;
    ASSERT_TRUE(file.seek(file.size() - pixelBytes));
    file.write(QByteArray(pixelBytes, '\xff'));
    file.close();

    EmojiPictureProvider later(fonts::emoji(), pathOf(folder));
    QSize size;
    const QImage read = later.requestImage(apple, &size, QSize(0, 48));
    EXPECT_EQ(size, drawn);
    EXPECT_EQ(read.pixel(0, 0), 0xffffffff);
    EXPECT_TRUE(hasColour(later.requestImage(apple, nullptr, QSize(0, 24))));  // not kept yet
}

TEST(EmojiPictureFiles, KeepsPicturesOfOneFontRevisionAndForgetsTheOthers) {
    QTemporaryDir folder;
    const QImage red = filled(12, 10, Qt::red);
    const EmojiPictureFiles old(pathOf(folder), QStringLiteral("old"));
    old.keep(QStringLiteral("10/a"), red);
    waitUntilKept();
    EXPECT_EQ(old.read(QStringLiteral("10/a")), red);
    EXPECT_TRUE(old.read(QStringLiteral("10/b")).isNull());

    const EmojiPictureFiles updated(pathOf(folder), QStringLiteral("new"));
    EXPECT_TRUE(updated.read(QStringLiteral("10/a")).isNull());
    updated.keep(QStringLiteral("10/a"), red.convertToFormat(QImage::Format_RGB32));
    waitUntilKept();
    EXPECT_EQ(updated.read(QStringLiteral("10/a")), red);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("new")});
}

TEST(EmojiPictureFiles, KeepsNoMorePicturesThanItsBound) {
    QTemporaryDir folder;
    const EmojiPictureFiles files(pathOf(folder), QStringLiteral("r"), 2);
    for (const char* key : {"8/a", "8/b", "8/c"}) {
        files.keep(QString::fromLatin1(key), filled(8, 8, Qt::green));
        waitUntilKept();
    }
    EXPECT_FALSE(files.read(QStringLiteral("8/a")).isNull());
    EXPECT_FALSE(files.read(QStringLiteral("8/b")).isNull());
    EXPECT_TRUE(files.read(QStringLiteral("8/c")).isNull());
}

TEST(EmojiPictureFiles, AFileThatIsCutShortOrNotOursCountsAsMissing) {
    QTemporaryDir folder;
    const EmojiPictureFiles files(pathOf(folder), QStringLiteral("r"));
    files.keep(QStringLiteral("8/x"), filled(8, 8, Qt::blue));
    waitUntilKept();
    QFile file(onlyFileIn(folder.filePath(QStringLiteral("r"))));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();

    QByteArray otherTag = whole;
    otherTag[0] = 'x';
    QByteArray hugeWidth = whole;
    hugeWidth[4] = '\x7f';
    const QByteArray cutShort = whole.left(whole.size() - 1);
    for (const QByteArray& bytes : {cutShort, otherTag, hugeWidth, QByteArray()}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_TRUE(files.read(QStringLiteral("8/x")).isNull()) << bytes.size() << " bytes";
    }
}

}  // namespace snoopwick
