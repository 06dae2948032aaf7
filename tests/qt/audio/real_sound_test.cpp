#include <gtest/gtest.h>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <memory>
#include <vector>

#include "platform/qt/qt_sound_player.h"
#include "services/audio_service.h"
#include "support/audio_device.h"
#include "support/built_in_sounds.h"
#include "support/qt_wait.h"

namespace snoopwick {
namespace {

// The real players behind the audio service, playing to a silent sink.
class RealSound : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto problem = testing::useSilentAudioDevice()) GTEST_SKIP() << *problem;
        if (auto problem = sounds.make()) GTEST_SKIP() << *problem;
    }

    // Counts the sounds that the player played to their end, by file name.
    void countEnds(const QMediaPlayer& player) {
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged,
                         [this, &player](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia)
                                 ends.push_back(player.source().fileName());
                         });
    }

    QStringList ends;
    testing::BuiltInSounds sounds;
    std::vector<QtSoundPlayer*> players;
    AudioService service{sounds.assets(), {}, [this](SoundPlayer::ReleaseMode mode) {
                             auto player = std::make_unique<QtSoundPlayer>(mode);
                             players.push_back(player.get());
                             return player;
                         }};
};

TEST_F(RealSound, PlaysWavAndOggCuesOfTheBuiltInPackToTheEnd) {
    service.play(sounds.pack(), Cue::clueFound);
    ASSERT_EQ(players.size(), 1u);
    const QMediaPlayer& cues = players[0]->player();
    countEnds(cues);
    EXPECT_FLOAT_EQ(cues.audioOutput()->volume(), 0.8f);
    ASSERT_TRUE(testing::waitUntil([&] { return ends.size() == 1; }));

    service.play(sounds.pack(), Cue::hint);
    ASSERT_TRUE(testing::waitUntil([&] { return ends.size() == 2; }));
    // The same sound again starts over from its beginning.
    service.play(sounds.pack(), Cue::clueFound);
    ASSERT_TRUE(testing::waitUntil([&] { return ends.size() == 3; }));

    EXPECT_EQ(ends, (QStringList{"clue_found.wav", "hint.ogg", "clue_found.wav"}));
    EXPECT_EQ(cues.error(), QMediaPlayer::NoError);
    EXPECT_EQ(players.size(), 1u);
}

TEST_F(RealSound, AmbienceLoopsUntilStopped) {
    service.startAmbience(sounds.pack());
    ASSERT_EQ(players.size(), 1u);
    const QMediaPlayer& ambience = players[0]->player();
    EXPECT_FLOAT_EQ(ambience.audioOutput()->volume(), 0.25f);

    // A loop shows as the position going back to the start while the player keeps playing.
    qint64 furthest = 0;
    bool wentBack = false;
    QObject::connect(&ambience, &QMediaPlayer::positionChanged, [&](qint64 position) {
        if (position < furthest) wentBack = true;
        furthest = std::max(furthest, position);
    });
    EXPECT_TRUE(testing::waitUntil([&] { return wentBack; }));
    EXPECT_EQ(ambience.playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(ambience.error(), QMediaPlayer::NoError);

    service.stopAmbience();
    EXPECT_EQ(ambience.playbackState(), QMediaPlayer::StoppedState);
    // A stopped player holds no file, so that the pack it came from can be removed.
    EXPECT_TRUE(ambience.source().isEmpty());
}

}  // namespace
}  // namespace snoopwick
