#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "application/progress_controller.h"
#include "application/settings_controller.h"
#include "data/content_repository.h"
#include "data/library_controller.h"
#include "data/packs/pack_catalog.h"
#include "data/packs/pack_installer.h"
#include "data/progress_repository.h"
#include "domain/adult_gate.h"
#include "platform/asset_bundle.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/preference_store.h"
#include "platform/secure_random.h"
#include "platform/sound_player.h"
#include "platform/speech_engine.h"
#include "platform/std/system_clock.h"
#include "platform/task_runner.h"
#include "services/audio_service.h"

namespace snoopwick {

class PackActions;

// The platform implementations that the shared services are made from (real ones in the game,
// fakes in tests).
struct PlatformServices {
    std::shared_ptr<const AssetBundle> assets;
    std::shared_ptr<FileSystem> files;
    std::shared_ptr<TaskRunner> tasks;
    // Left empty, speech or sound stays silent.
    SpeechEngineFactory speechEngines = {};
    SoundPlayerFactory soundPlayers = {};
    std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<SecureRandom> secureRandom = {};  // the grown-up gate's numbers
    std::shared_ptr<FileDialogs> fileDialogs = {};    // backups and pack files
    BrowserOpener browser = {};                        // left empty, no web page opens
};

// The one registry of shared services. Each entry is made the first time it is asked for and
// lives until the registry is destroyed. Watch an entry through its controller's watch().
class Providers {
public:
    Providers(PlatformServices platform, PreferenceStore* preferences,
              std::optional<std::filesystem::path> packsRoot);
    ~Providers();
    Providers(const Providers&) = delete;
    Providers& operator=(const Providers&) = delete;

    // Throws std::logic_error when the registry was made without a preference store.
    PreferenceStore& preferences();
    const std::optional<std::filesystem::path>& packsRoot() const { return packsRoot_; }

    ContentRepository& contentRepository();
    // Starts building the library the first time it is asked for.
    LibraryController& library();
    PlayablePacks& playablePacks();
    // None when the game has no packs folder.
    PackInstaller* packInstaller();
    PackActions& packActions();
    ContentApiClient& contentApi();
    // Follows the stored sound, music and narration switches from the moment it is made (the
    // settings controller is made with it); disposed when the registry is destroyed.
    AudioService& audioService();

    const Clock& clock() const { return *platform_.clock; }
    FileSystem& files() { return *platform_.files; }
    TaskRunner& tasks() { return *platform_.tasks; }
    // Throws std::logic_error when the registry was made without file dialogs.
    FileDialogs& fileDialogs();
    const BrowserOpener& browser() const { return platform_.browser; }
    SecureRandom& secureRandom() { return *platform_.secureRandom; }
    ProgressRepository& progressRepository();
    ProgressController& progress();
    SettingsController& settings();
    // The one limiter shared by every gate dialog of the run.
    AdultGateLimiter& adultGateLimiter() { return adultGateLimiter_; }

private:
    PlatformServices platform_;
    PreferenceStore* preferences_;
    std::optional<std::filesystem::path> packsRoot_;

    std::unique_ptr<AudioService> audioService_;
    std::unique_ptr<ContentRepository> contentRepository_;
    std::unique_ptr<PackInstaller> packInstaller_;
    std::unique_ptr<PackActions> packActions_;
    std::unique_ptr<ContentApiClient> contentApi_;
    std::unique_ptr<LibraryController> library_;
    std::unique_ptr<PlayablePacks> playablePacks_;
    std::unique_ptr<ProgressRepository> progressRepository_;
    std::unique_ptr<ProgressController> progress_;
    std::unique_ptr<SettingsController> settings_;
    AdultGateLimiter adultGateLimiter_;
};

}  // namespace snoopwick
