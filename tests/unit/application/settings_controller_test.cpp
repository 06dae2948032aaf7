/*
 * Runs SettingsController between a repository over an in-memory store and a real AudioService
 * with fake engines. The controller applies the stored settings to the audio when it is made, and
 * an update then changes its value, the audio and the store. The journals show what the engines
 * were told, and a failing store shows that value and audio have changed even when the write
 * throws.
 */
#include <gtest/gtest.h>

#include "application/settings_controller.h"
#include "platform/std/folder_asset_bundle.h"
#include "support/fake_sound_player.h"
#include "support/fake_speech_engine.h"
#include "support/fixed_clock.h"
#include "support/in_memory_preference_store.h"
#include "support/paths.h"
#include "support/progress_printers.h"
#include "support/temp_dir.h"

namespace snoopwick {
namespace {

using Calls = std::vector<std::string>;

class SettingsControllerTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the folder already exists.
    SettingsControllerTest() { folder.write("town_ambience.ogg", "sound"); }

    // Its root is the temporary folder that holds the sound file, so starting the ambience has a
    // real file to find.
    CasePack packWithAmbience() const {
        CasePack pack;
        pack.origin = PackOrigin::installed;
        pack.root = paths::toUtf8(folder.path());
        pack.globalCues = {{"townAmbience", "town_ambience.ogg"}};
        return pack;
    }

    // The order of these members matters: the repository refers to the store and clock, the assets
    // to the folder, and the audio to the assets and both journals.
    testing::InMemoryPreferenceStore store;
    testing::FixedClock clock;
    ProgressRepository repository{store, clock};
    testing::TempDir folder;
    FolderAssetBundle assets{folder.path()};
    std::shared_ptr<testing::FakeSpeechEngine::Journal> speech =
        std::make_shared<testing::FakeSpeechEngine::Journal>();
    std::shared_ptr<testing::FakeSoundPlayer::Journal> sound =
        std::make_shared<testing::FakeSoundPlayer::Journal>();
    AudioService audio{assets, testing::FakeSpeechEngine::factory(speech),
                       testing::FakeSoundPlayer::factory(sound)};
};

TEST_F(SettingsControllerTest, StartsFromTheStoredSettingsAndAppliesThem) {
    repository.saveSettings({.narration = false, .sounds = false});
    SettingsController controller(repository, audio);
    EXPECT_EQ(controller.value(), (GameSettings{.narration = false, .sounds = false}));
    EXPECT_FALSE(audio.sounds());
    EXPECT_FALSE(audio.narration());
    EXPECT_TRUE(audio.music());
}

TEST_F(SettingsControllerTest, MusicOffStopsTheAmbienceAndOnAgainStartsNothing) {
    SettingsController controller(repository, audio);
    audio.startAmbience(packWithAmbience());
    // Forgets the calls that started the loop, leaving the stop as the first entry.
    sound->calls.clear();

    controller.update({.music = false});
    EXPECT_EQ(sound->calls, Calls{"[loop] stop"});
    controller.update({.music = true});
    // The same single entry as before: switching music on again does not bring the ambience back
    // by itself.
    EXPECT_EQ(sound->calls, Calls{"[loop] stop"});
    // An update replaces the settings as a whole. With music on and the rest unnamed, the stored
    // result equals the defaults.
    EXPECT_EQ(repository.loadSettings(), GameSettings{});
}

TEST_F(SettingsControllerTest, NarrationOffStopsTheSpeech) {
    SettingsController controller(repository, audio);
    audio.speak("The case of the missing cake.");
    speech->calls.clear();

    controller.update({.level = ChallengeLevel::detective, .narration = false});
    EXPECT_EQ(speech->calls, Calls{"stop"});
    EXPECT_EQ(repository.loadSettings(),
              (GameSettings{.level = ChallengeLevel::detective, .narration = false}));
}

TEST_F(SettingsControllerTest, AFailedWriteReachesTheCallerWithTheNewSettingsCurrent) {
    SettingsController controller(repository, audio);
    int told = 0;
    auto subscription = controller.watch([&] { ++told; });
    // Set after the controller has been made and watched. The watcher is told and the audio
    // switched off although the exception reaches the caller and the store stays empty.
    store.failWrites = true;

    EXPECT_THROW(controller.update({.sounds = false}), PreferenceWriteError);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(controller.value().sounds);
    EXPECT_FALSE(audio.sounds());
    EXPECT_EQ(store.getString("settings_v1"), std::nullopt);
}

}  // namespace
}  // namespace snoopwick
