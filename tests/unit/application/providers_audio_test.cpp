/*
 * Checks how Providers wires the audio service to the library, the stored settings and its own
 * lifetime. Fake speech and sound engines write their calls into journals that the tests share,
 * and these show what would have been heard. The first test follows the built-in pack from the
 * library to a played cue, the second the stored switches from the preferences to the service.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "application/providers.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "support/fake_sound_player.h"
#include "support/fake_speech_engine.h"
#include "support/in_memory_preference_store.h"
#include "support/paths.h"
#include "support/task_runners.h"
#include "support/temp_dir.h"

namespace snoopwick {
namespace {

TEST(ProvidersAudio, TheLibraryGivesTheAudioServiceTheBuiltInPackAndTheRegistryDisposesIt) {
    // The game's own built-in pack, with a sound file beside it.
    testing::TempDir assetsDir;
    // Keeps the same path below the temporary root as in the source tree, since the asset bundle
    // is opened on that root.
    const auto packFolder = assetsDir.path() / "assets" / "content" / "quillmoor";
    std::filesystem::create_directories(packFolder);
    std::filesystem::copy(
        std::filesystem::path(SNOOPWICK_SOURCE_DIR) / "assets" / "content" / "quillmoor",
        packFolder, std::filesystem::copy_options::recursive);
    const auto hint = assetsDir.write("assets/content/quillmoor/audio/hint.wav", "sound");

    auto sound = std::make_shared<testing::FakeSoundPlayer::Journal>();
    testing::InMemoryPreferenceStore preferences;
    PlatformServices platform{
        std::make_shared<FolderAssetBundle>(assetsDir.path()), std::make_shared<LocalFileSystem>(),
        std::make_shared<testing::InlineTaskRunner>(),
        testing::FakeSpeechEngine::factory(std::make_shared<testing::FakeSpeechEngine::Journal>()),
        testing::FakeSoundPlayer::factory(sound)};
    // Held by pointer so that it can be destroyed in the middle of the test; the journal is shared
    // and can still be read afterwards.
    auto providers = std::make_unique<Providers>(std::move(platform), &preferences, std::nullopt);

    AudioService& audio = providers->audioService();
    EXPECT_TRUE(audio.sounds() && audio.music() && audio.narration());
    ASSERT_EQ(providers->library().value().status, LibraryState::Status::ready);

    // This pack names no sounds, so the hint must come from the built-in pack that the library
    // handed to the service. The expected path in the copied folder proves it.
    CasePack withoutCues;
    withoutCues.origin = PackOrigin::installed;
    audio.play(withoutCues, Cue::hint);
    ASSERT_EQ(sound->calls.size(), 2u);
    EXPECT_EQ(sound->calls[1], "[stop] play " + paths::toUtf8(hint.lexically_normal()) + " 0.8");

    providers.reset();
    EXPECT_EQ(sound->calls.back(), "[stop] released");
}

TEST(ProvidersAudio, TheStoredSwitchesHoldFromTheFirstWordOn) {
    testing::InMemoryPreferenceStore preferences;
    // Written before Providers is made, and nothing below asks for the settings first: the audio
    // service alone must come up with the switches applied.
    preferences.setString("settings_v1", R"({"narration":false,"music":false})");
    auto speech = std::make_shared<testing::FakeSpeechEngine::Journal>();
    Providers providers({.assets = std::make_shared<FolderAssetBundle>(SNOOPWICK_SOURCE_DIR),
                         .files = std::make_shared<LocalFileSystem>(),
                         .tasks = std::make_shared<testing::InlineTaskRunner>(),
                         .speechEngines = testing::FakeSpeechEngine::factory(speech)},
                        &preferences, std::nullopt);

    AudioService& audio = providers.audioService();
    audio.speak("Welcome, detective!");
    EXPECT_TRUE(speech->calls.empty()) << "nothing is spoken with narration stored off";
    EXPECT_FALSE(audio.music());
    // The stored text does not mention sounds, so that switch keeps its default, on.
    EXPECT_TRUE(audio.sounds());
}

}  // namespace
}  // namespace snoopwick
