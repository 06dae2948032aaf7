/*
 * Drives the audio service with the real speech engine and real Qt players while no audio device
 * is in use, and checks that its calls return and that the sentence and the cue both come to an
 * end. The two factories keep raw pointers to the objects they hand over, so that the test can
 * look into what the service holds.
 */
#include <gtest/gtest.h>

#include <QMediaPlayer>
#include <memory>
#include <vector>

#include "platform/qt/qt_sound_player.h"
#include "platform/qt/flite_speech_engine.h"
#include "services/audio_service.h"
#include "support/audio_device.h"
#include "support/built_in_sounds.h"
#include "support/qt_wait.h"

namespace snoopwick {
namespace {

TEST(WithoutAudioDevice, TheServiceStaysSilentAndTheGameGoesOn) {
    if (auto problem = testing::useNoAudioDevice()) GTEST_SKIP() << *problem;
    testing::BuiltInSounds sounds;
    if (auto problem = sounds.make()) GTEST_SKIP() << *problem;
    std::vector<FliteSpeechEngine*> engines;
    std::vector<QtSoundPlayer*> players;
    AudioService service(
        sounds.assets(),
        [&] {
            auto engine = std::make_unique<FliteSpeechEngine>();
            engines.push_back(engine.get());
            return engine;
        },
        [&](SoundPlayer::ReleaseMode mode) {
            auto player = std::make_unique<QtSoundPlayer>(mode);
            players.push_back(player.get());
            return player;
        });

    service.speak("Hello, detective!");
    service.play(sounds.pack(), Cue::clueFound);
    service.startAmbience(sounds.pack());
    ASSERT_EQ(engines.size(), 1u);
    // The cue was played before the ambience was started, so index 0 is the cue player and index 1
    // the ambience.
    ASSERT_EQ(players.size(), 2u);
    const FliteSpeechEngine& engine = *engines[0];
    const QMediaPlayer& cues = players[0]->player();

    // The sentence finds no audio output and the text is dropped; the cue runs to its end into
    // nothing.
    EXPECT_TRUE(testing::waitUntil([&] {
        return !engine.sentences().busy() && cues.mediaStatus() == QMediaPlayer::EndOfMedia;
    }));

    service.speak("Still here?");
    service.playCaseCue(sounds.pack(), "case-1");
    service.stopAmbience();
    service.dispose();
    // The second text went to the same engine: losing the first one made no new engine necessary.
    EXPECT_EQ(engines.size(), 1u);
}

}  // namespace
}  // namespace snoopwick
