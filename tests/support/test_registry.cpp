/*
 * Builds the game's providers over test doubles and keeps shared handles to them, so a test can
 * still steer the clock, the random words and the queue afterwards.
 */
#include "support/test_registry.h"

#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"

namespace snoopwick::testing {

TestRegistry::TestRegistry(Options options)
    : clock(std::make_shared<FixedClock>(std::chrono::system_clock::time_point{} +
                                         std::chrono::hours(1000))),
      random(std::make_shared<ScriptedSecureRandom>()),
      tasks(std::make_shared<QueuedTaskRunner>()) {
    // The registry holds a plain pointer to the preferences. It is the last member declared, so it
    // is destroyed before them.
    registry = std::make_unique<Providers>(
        PlatformServices{.assets = std::make_shared<FolderAssetBundle>(options.assets),
                         .files = std::make_shared<LocalFileSystem>(),
                         .tasks = tasks,
                         .speechEngines = std::move(options.speechEngines),
                         .soundPlayers = std::move(options.soundPlayers),
                         .clock = clock,
                         .secureRandom = random,
                         .fileDialogs = dialogs,
                         .browser = browser.opener()},
        &preferences, std::move(options.packsRoot));
}

void TestRegistry::loadLibrary() {
    // Asking for the library comes first because it queues the loading work, which the next line
    // then runs.
    registry->library();
    tasks->runAll();
}

}  // namespace snoopwick::testing
