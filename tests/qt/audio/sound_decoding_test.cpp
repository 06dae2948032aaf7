// Every sound that the game may play must decode on the system's media back end: the built-in
// pack's own sounds and a file of every sound format a pack may carry. A codec that the back end
// lacks (Ogg Vorbis under Windows Media Foundation alone, say) would otherwise end in silence,
// since the audio service swallows every failure. Decoding needs no audio device.
#include <gtest/gtest.h>

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QUrl>
#include <string>

#include "data/content_repository.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "support/qt_wait.h"
#include "support/temp_dir.h"
#include "support/tone_files.h"

namespace snoopwick {
namespace {

// The decoded length in microseconds, or the decoder's complaint.
struct Decoded {
    qint64 micros = 0;
    QString error;
};

Decoded decode(const std::filesystem::path& file) {
    Decoded decoded;
    QAudioDecoder decoder;
    bool finished = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady,
                     [&] { decoded.micros += decoder.read().duration(); });
    QObject::connect(&decoder, &QAudioDecoder::finished, [&] { finished = true; });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error),
                     [&](QAudioDecoder::Error) {
                         decoded.error = decoder.errorString();
                         finished = true;
                     });
    decoder.setSource(QUrl::fromLocalFile(QString::fromStdU16String(file.u16string())));
    decoder.start();
    if (!testing::waitUntil([&] { return finished; }) && decoded.error.isEmpty())
        decoded.error = "no end of decoding";
    return decoded;
}

TEST(SoundDecoding, EverySoundOfTheBuiltInPackDecodes) {
    const FolderAssetBundle assets(SNOOPWICK_SOURCE_DIR);
    const LocalFileSystem files;
    const CasePack pack = ContentRepository(assets, files).loadBundled();
    int sounds = 0;
    for (const OrderedTextMap* table : {&pack.globalCues, &pack.caseCues}) {
        for (const auto& [key, path] : *table) {
            SCOPED_TRACE(path);
            const auto file = assets.localPath(pack.root + "/" + path);
            ASSERT_TRUE(file.has_value());
            const Decoded decoded = decode(*file);
            EXPECT_EQ(decoded.error.toStdString(), "");
            EXPECT_GT(decoded.micros, 0);
            ++sounds;
        }
    }
    EXPECT_GE(sounds, 4);  // the cues, the ambience and the cases' own sounds
}

TEST(SoundDecoding, EverySoundFormatThatAPackMayCarryDecodes) {
    testing::TempDir folder;
    testing::writeToneWav(folder.path() / "tone.wav", 0.5);
    testing::writeSilentMp3(folder.path() / "tone.mp3", 0.5);
    if (auto problem = testing::encodeOggWithSox(folder.path() / "tone.wav", folder.path() / "tone.ogg"))
        GTEST_SKIP() << *problem;
    for (const char* name : {"tone.wav", "tone.mp3", "tone.ogg"}) {
        SCOPED_TRACE(name);
        const Decoded decoded = decode(folder.path() / name);
        EXPECT_EQ(decoded.error.toStdString(), "");
        // Half a second, give or take what a codec pads or trims at the ends.
        EXPECT_NEAR(decoded.micros, 500'000, 60'000);
    }
}

}  // namespace
}  // namespace snoopwick
