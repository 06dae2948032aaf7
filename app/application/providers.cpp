/*
 * Makes the shared services on first request and keeps them in members for later calls. An
 * accessor gets what its service needs through other accessors, so one request can make a chain:
 * playablePacks() makes the library, which makes the content repository and, given a packs folder,
 * the installer. The checks take no lock, so threads must not make first requests at the same
 * time.
 */
#include "application/providers.h"

#include <stdexcept>

#include "application/pack_actions.h"

namespace snoopwick {

Providers::Providers(PlatformServices platform, PreferenceStore* preferences,
                     std::optional<std::filesystem::path> packsRoot)
    : platform_(std::move(platform)), preferences_(preferences), packsRoot_(std::move(packsRoot)) {}

// Members go in reverse order of declaration: derived values first, then what they watch.
Providers::~Providers() {
    // Let running work end before the services it uses go (the registry holds the only runner).
    platform_.tasks.reset();
    // Tests the member instead of calling audioService(), which would make a service only to
    // dispose of it.
    if (audioService_) audioService_->dispose();
}

PreferenceStore& Providers::preferences() {
    if (!preferences_) throw std::logic_error("The registry was created without a preference store");
    return *preferences_;
}

FileDialogs& Providers::fileDialogs() {
    if (!platform_.fileDialogs) throw std::logic_error("The registry was created without file dialogs");
    return *platform_.fileDialogs;
}

ContentRepository& Providers::contentRepository() {
    if (!contentRepository_)
        contentRepository_ = std::make_unique<ContentRepository>(*platform_.assets, *platform_.files);
    return *contentRepository_;
}

LibraryController& Providers::library() {
    if (!library_) {
        library_ = std::make_unique<LibraryController>(
            contentRepository(), packInstaller(), *platform_.tasks,
            [this](std::shared_ptr<const CasePack> builtIn) {
                // The audio service is looked up when this callback runs, not when it is handed
                // over.
                audioService().setFallbackPack(std::move(builtIn));
            });
        // library_ is set before the build starts, so a library() call during it finds this
        // controller.
        library_->build();
    }
    return *library_;
}

PlayablePacks& Providers::playablePacks() {
    if (!playablePacks_) playablePacks_ = std::make_unique<PlayablePacks>(library());
    return *playablePacks_;
}

// Without a preference store this throws std::logic_error through preferences(), and so does
// progress(); the member stays empty, so the next call tries again.
ProgressRepository& Providers::progressRepository() {
    if (!progressRepository_)
        progressRepository_ = std::make_unique<ProgressRepository>(preferences(), clock());
    return *progressRepository_;
}

ProgressController& Providers::progress() {
    if (!progress_) progress_ = std::make_unique<ProgressController>(progressRepository());
    return *progress_;
}

SettingsController& Providers::settings() {
    if (!settings_)
        settings_ = std::make_unique<SettingsController>(progressRepository(), audioService());
    return *settings_;
}

// Null without a packs folder; library() and packActions() pass that null on.
PackInstaller* Providers::packInstaller() {
    if (!packInstaller_ && packsRoot_)
        packInstaller_ = std::make_unique<PackInstaller>(*platform_.files, *packsRoot_);
    return packInstaller_.get();
}

PackActions& Providers::packActions() {
    if (!packActions_)
        packActions_ = std::make_unique<PackActions>(
            packInstaller(), library(), *platform_.tasks, PackValidator::forThisBuild(),
            [this] { audioService().letGoOfPackFiles(); });
    return *packActions_;
}

ContentApiClient& Providers::contentApi() {
    if (!contentApi_) contentApi_ = std::make_unique<ContentApiClient>();
    return *contentApi_;
}

AudioService& Providers::audioService() {
    if (!audioService_) {
        // Assigned before settings() runs, because making the settings controller calls
        // audioService() again and an empty member would recurse without end.
        audioService_ = std::make_unique<AudioService>(*platform_.assets, platform_.speechEngines,
                                                       platform_.soundPlayers);
        // The stored sound, ambience and narration switches reach the service before anyone can
        // ask it for a sound or a word.
        settings();
    }
    return *audioService_;
}

}  // namespace snoopwick
