/*
 * Tests the way from a pack's picture path to a decoded image: the choice of a decode width, the
 * scaled decoding, and the view model that decides what is on show. The model turns pack and path
 * into a source URL, and the tests play the part of the loader by reporting that URL as ready or
 * failed. A report counts only for the current source, and the shown picture changes only when the
 * new one is ready.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <optional>

#include "widgets/decode_width.h"
#include "widgets/pack_image_view_model.h"
#include "widgets/picture_provider.h"
#include "widgets/scaled_picture_decoder.h"

namespace snoopwick {

namespace {

QByteArray encoded(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// The return type matters: QVariant stores the exact type it is given, and the model is handed a
// shared pointer to a const pack.
std::shared_ptr<const CasePack> packAt(PackOrigin origin, std::string root) {
    auto pack = std::make_shared<CasePack>();
    pack->origin = origin;
    pack->root = std::move(root);
    return pack;
}

}  // namespace

// The width in physical pixels is the window's width times the ratio, rounded and then held
// between 320 and 1600. For example, 1001 * 1.5 = 1501.5 gives 1502, and 2000 * 1.5 = 3000 gives
// 1600. A requested width is taken as it is, without the ratio and without the lower bound, which
// is why 256 stays 256.
TEST(DecodeWidth, FollowsTheWindowWithinBoundsUnlessTheCallerSaysOtherwise) {
    struct Case {
        std::optional<int> requested;
        double windowWidth;
        double ratio;
        int expected;
    };
    const Case cases[] = {
        {std::nullopt, 200, 1.0, 320},    // a tiny window still gets a usable picture
        {std::nullopt, 2000, 1.5, 1600},  // never more than 1600 physical pixels
        {std::nullopt, 1280, 1.0, 1280},
        {std::nullopt, 1000, 1.25, 1250},  // physical pixels, not logical ones
        {std::nullopt, 1001, 1.5, 1502},   // rounded to the nearest pixel
        {640, 2000, 2.0, 640},             // a case card's own width
        {256, 100, 1.0, 256},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeWidthFor(c.requested, c.windowWidth, c.ratio), c.expected)
            << c.windowWidth << " at " << c.ratio;
}

// The box's width times the ratio is rounded up, so the picture is not smaller than its box unless
// a limit says so: 645 * 1.5 = 967.5 gives 1024. The limits come after the rounding: 356 * 2 = 712
// would go up to a step above 640, but the caller's most brings it back to 640. A width that is
// already on a step, such as 640, stays there.
TEST(DecodeWidth, ABoxsWidthIsRoundedUpToAStepWithinTheSameBoundsAndTheCallersMost) {
    struct Case {
        double boxWidth;
        double ratio;
        std::optional<int> atMost;
        int expected;
    };
    const Case cases[] = {
        {645, 1.0, std::nullopt, 768},
        {640, 1.0, std::nullopt, 640},
        {641, 1.0, std::nullopt, 768},
        {645, 1.5, std::nullopt, 1024},  // physical pixels
        {100, 1.0, std::nullopt, 320},
        {1400, 1.5, std::nullopt, 1600},
        {356, 1.0, 640, 384},  // a case card on the board: its picture at card size
        {356, 2.0, 640, 640},  // never wider than the caller's width
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeWidthForBox(c.boxWidth, c.ratio, c.atMost), c.expected)
            << c.boxWidth << " at " << c.ratio;
}

TEST(ScaledPictureDecoder, DecodesWebPAndOtherFormatsNoWiderThanAsked) {
    for (const char* format : {"WEBP", "PNG", "JPEG"}) {
        const QByteArray bytes = encoded(QSize(1600, 900), format);
        // A height of 0 leaves the height to the proportions: 320 / 1600 * 900 = 180. An empty
        // size, as in the last case below, asks for no scaling at all.
        EXPECT_EQ(decodeScaledPicture(bytes, QSize(320, 0)).size(), QSize(320, 180)) << format;
        EXPECT_EQ(decodeScaledPicture(bytes, QSize(4000, 0)).size(), QSize(1600, 900))
            << format << " is never enlarged";
        EXPECT_EQ(decodeScaledPicture(bytes, QSize()).size(), QSize(1600, 900)) << format;
    }
}

TEST(ScaledPictureDecoder, GivesANullImageForBytesThatAreNotAPicture) {
    EXPECT_TRUE(decodeScaledPicture("hello, detective", QSize(320, 0)).isNull());
    EXPECT_TRUE(decodeScaledPicture({}, QSize(320, 0)).isNull());
    // Half a file still starts with a valid WebP header, so this reaches the case where the format
    // is recognised but the picture cannot be finished.
    QByteArray truncated = encoded(QSize(64, 64), "WEBP");
    truncated.truncate(truncated.size() / 2);
    EXPECT_TRUE(decodeScaledPicture(truncated, QSize(320, 0)).isNull());
}

TEST(PackImageModel, ResolvesBuiltInPicturesAsAssetsAndInstalledOnesAsFilesInThePackFolder) {
    PackImageViewModel model;
    model.setPack(QVariant::fromValue(packAt(PackOrigin::bundled, "assets/content/quillmoor")));
    model.setPath(QStringLiteral("images/backgrounds/case_001.webp"));
    EXPECT_EQ(model.source(), PictureProvider::assetUrl(
                                  "assets/content/quillmoor/images/backgrounds/case_001.webp"));

    // Only the pack changes here and the path stays, so the source has to be worked out anew from
    // both. The space in the folder's name checks that the path survives being made into a URL.
    model.setPack(QVariant::fromValue(packAt(PackOrigin::installed, "/home/kid/packs/owl pack")));
    EXPECT_EQ(model.source(),
              PictureProvider::fileUrl(std::filesystem::path("/home/kid/packs/owl pack") /
                                       "images" / "backgrounds" / "case_001.webp"));
}

TEST(PackImageModel, ShowsTheFallbackWithoutAPathOrWhenLoadingFails) {
    PackImageViewModel model;
    model.setPack(QVariant::fromValue(packAt(PackOrigin::bundled, "assets/content/quillmoor")));
    EXPECT_TRUE(model.showsFallback());
    EXPECT_FALSE(model.showsLoadingFill());

    model.setPath(QStringLiteral("missing.webp"));
    EXPECT_FALSE(model.showsFallback());
    EXPECT_TRUE(model.showsLoadingFill()) << "deep navy until the first picture arrives";

    // The report names the URL that failed. Only a failure of the current source brings the
    // fallback, as the next test shows with an old URL.
    model.pictureFailed(model.source());
    EXPECT_TRUE(model.showsFallback());
}

TEST(PackImageModel, KeepsTheOldPictureUntilTheNewOneIsReady) {
    PackImageViewModel model;
    model.setPack(QVariant::fromValue(packAt(PackOrigin::bundled, "assets")));
    model.setWindowWidth(1280);
    model.setPath(QStringLiteral("first.webp"));
    const QUrl first = model.source();
    model.pictureReady(first);
    EXPECT_EQ(model.shownSource(), first);
    // The width is the window's, 1280, since neither a decode width nor a pixel ratio is set.
    EXPECT_EQ(model.shownDecodedWidth(), 1280);

    model.setPath(QStringLiteral("second.webp"));
    EXPECT_EQ(model.shownSource(), first);
    EXPECT_FALSE(model.showsLoadingFill());

    model.pictureReady(first);  // a late report about the old picture changes nothing
    model.pictureFailed(first);
    EXPECT_FALSE(model.showsFallback());

    model.pictureReady(model.source());
    EXPECT_EQ(model.shownSource(), model.source());
}

TEST(PackImageModel, DecodesAtTheCallersWidthOrTheWindowsWidth) {
    PackImageViewModel model;
    model.setWindowWidth(2000);
    model.setDevicePixelRatio(1.5);
    // 2000 * 1.5 = 3000 is held to 1600.
    EXPECT_EQ(model.decodedWidth(), 1600);
    model.setDecodeWidth(640);
    EXPECT_EQ(model.decodedWidth(), 640);
}

TEST(PackImageModel, AtTheBoxsWidthLoadsNothingUntilTheBoxHasAWidth) {
    PackImageViewModel model;
    model.setPack(QVariant::fromValue(packAt(PackOrigin::bundled, "assets")));
    model.setPath(QStringLiteral("scene.webp"));
    model.setWindowWidth(1280);
    model.setDecodesAtBoxWidth(true);
    EXPECT_TRUE(model.source().isEmpty()) << "not a picture at the window's width first";
    EXPECT_FALSE(model.showsFallback());
    EXPECT_TRUE(model.showsLoadingFill());

    model.setBoxWidth(645);
    EXPECT_FALSE(model.source().isEmpty());
    EXPECT_EQ(model.decodedWidth(), 768);

    // The box of 645 still rounds up to 768, and the caller's 640 then cuts that down.
    model.setDecodeWidth(640);
    EXPECT_EQ(model.decodedWidth(), 640) << "the caller's width is the most";
    model.setBoxWidth(0);
    EXPECT_TRUE(model.source().isEmpty()) << "the caller's width does not skip waiting for the box";
}

}  // namespace snoopwick
