/*
 * Tests the pictures kept on disk, first through KeptPictureFiles itself and then through
 * PictureProvider, which uses such a folder. Keeping is followed by waitUntilKept before anything
 * reads or changes the files, because keep does not promise that the file is there when it
 * returns. The provider test stands in for two runs of the program with two providers on one
 * folder. It whitens the kept file between them, so that the colour of a pixel tells a picture
 * read from disk from one decoded anew.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "support/kept_pictures.h"
#include "widgets/kept_picture_files.h"
#include "widgets/picture_provider.h"

namespace snoopwick {

namespace {

using testing::onlyFileIn;
using testing::pathOf;
using testing::waitUntilKept;

constexpr std::uintmax_t kPlenty = 1 << 20;

QImage filled(int width, int height, Qt::GlobalColor colour) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

// A scene of `size` as a WebP file in `folder`.
QString sceneFileIn(const QTemporaryDir& folder, QSize size) {
    const QString path = folder.filePath(QStringLiteral("scene.webp"));
    EXPECT_TRUE(filled(size.width(), size.height(), Qt::darkCyan).save(path, "WEBP"));
    return path;
}

// The picture as an Image of `requestedSize` asks for it; the id is the source without its scheme
// and provider, as Qt gives it.
QImage pictureOf(PictureProvider& provider, const QString& file, QSize requestedSize) {
    // Without scheme and authority the URL still starts with the slash of its path, and mid(1)
    // drops it.
    const QString id = PictureProvider::fileUrl(file.toStdU16String())
                           .toString(QUrl::RemoveScheme | QUrl::RemoveAuthority)
                           .mid(1);
    QSize size;
    // The caller owns the texture factory that requestTexture returns, so the image is taken out
    // before the factory is deleted at the end of the function.
    std::unique_ptr<QQuickTextureFactory> texture(
        provider.requestTexture(id, &size, requestedSize));
    return texture ? texture->image() : QImage();
}

}  // namespace

TEST(KeptPictureFiles, KeepsPicturesOfOneRevisionAndForgetsTheOthers) {
    QTemporaryDir folder;
    const QImage red = filled(12, 10, Qt::red);
    const KeptPictureFiles old(pathOf(folder), QStringLiteral("old"), kPlenty);
    old.keep(QStringLiteral("10/a"), red);
    waitUntilKept();
    EXPECT_EQ(old.read(QStringLiteral("10/a")), red);
    EXPECT_TRUE(old.read(QStringLiteral("10/b")).isNull());

    const KeptPictureFiles updated(pathOf(folder), QStringLiteral("new"), kPlenty);
    EXPECT_TRUE(updated.read(QStringLiteral("10/a")).isNull());
    // QImage counts pictures of different formats as unequal. That this RGB32 copy reads back
    // equal to `red` therefore shows that it comes back as premultiplied ARGB32, whatever format
    // it was kept in.
    updated.keep(QStringLiteral("10/a"), red.convertToFormat(QImage::Format_RGB32));
    waitUntilKept();
    EXPECT_EQ(updated.read(QStringLiteral("10/a")), red);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("new")});
}

TEST(KeptPictureFiles, KeepsNoMoreBytesThanItsBoundAndNoPictureBeyondItsLargestSide) {
    QTemporaryDir folder;
    const QImage green = filled(8, 8, Qt::green);
    // A file takes 12 bytes besides its pixels. An 8 by 8 picture has 8 * 8 * 4 = 256 bytes of
    // pixels, so a file is 268 bytes and the bound is 536. The first two fill it exactly, and the
    // third is turned away instead of pushing out an older one.
    const std::uintmax_t twoFiles = 2 * (12 + green.sizeInBytes());
    const KeptPictureFiles files(pathOf(folder), QStringLiteral("r"), twoFiles);
    for (const char* key : {"8/a", "8/b", "8/c"}) {
        files.keep(QString::fromLatin1(key), green);
        waitUntilKept();
    }
    EXPECT_FALSE(files.read(QStringLiteral("8/a")).isNull());
    EXPECT_FALSE(files.read(QStringLiteral("8/b")).isNull());
    EXPECT_TRUE(files.read(QStringLiteral("8/c")).isNull());

    const KeptPictureFiles roomy(pathOf(folder), QStringLiteral("s"), kPlenty);
    // One pixel too wide but only one pixel high, so that the limit on the side is what refuses
    // it, not the bound on bytes.
    roomy.keep(QStringLiteral("wide"), filled(KeptPictureFiles::kLargestSide + 1, 1, Qt::green));
    waitUntilKept();
    EXPECT_TRUE(roomy.read(QStringLiteral("wide")).isNull());
}

TEST(KeptPictureFiles, AFileThatIsCutShortOrNotOursCountsAsMissing) {
    QTemporaryDir folder;
    const KeptPictureFiles files(pathOf(folder), QStringLiteral("r"), kPlenty);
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
        // Closing writes out what QFile has buffered, so the read below sees these bytes, and it
        // lets the next round open the file again.
        file.close();
        EXPECT_TRUE(files.read(QStringLiteral("8/x")).isNull()) << bytes.size() << " bytes";
    }
}

TEST(PictureProvider, ALaterRunReadsTheCardPictureThatAnEarlierRunDecodedButNotAScene) {
    QTemporaryDir scenes;
    QTemporaryDir kept;
    const QString scene = sceneFileIn(scenes, QSize(1600, 900));
    const QSize card(320, 0);
    {
        PictureProvider earlier(nullptr, pathOf(kept));
        EXPECT_EQ(pictureOf(earlier, scene, card).size(), QSize(320, 180));
        EXPECT_EQ(pictureOf(earlier, scene, QSize(1280, 0)).size(), QSize(1280, 720));
        waitUntilKept();
    }
    ASSERT_TRUE(testing::whitenTheOneKeptPicture(kept.path(), QSize(320, 180)));

    PictureProvider later(nullptr, pathOf(kept));
    EXPECT_EQ(pictureOf(later, scene, card).pixel(0, 0), 0xffffffff);
    EXPECT_NE(pictureOf(later, scene, QSize(1280, 0)).pixel(0, 0), 0xffffffff);

    // A changed file is decoded anew, whatever was kept for the old one.
    sceneFileIn(scenes, QSize(800, 450));
    // 800 by 450 has the same proportions as the first scene and gives 320 by 180 again, so the
    // size could not show a stale picture. The colour does.
    EXPECT_NE(pictureOf(later, scene, card).pixel(0, 0), 0xffffffff);
}

}  // namespace snoopwick
