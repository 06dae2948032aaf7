#pragma once

#include <memory>

#include "application/pack_actions.h"
#include "application/providers.h"
#include "platform/std/folder_asset_bundle.h"
#include "support/fake_file_dialogs.h"
#include "support/fault_injecting_file_system.h"
#include "support/fixed_clock.h"
#include "support/in_memory_preference_store.h"
#include "support/recording_screen.h"
#include "support/task_runners.h"
#include "support/test_pack.h"

namespace snoopwick::testing {

// What the grown-ups' screens work with: a registry over an in-memory disk and store on 1 June
// 2024, file dialogs that the test answers, a screen that records, and work that waits until
// the test runs it.
struct GrownUpsRun {
    static inline const std::filesystem::path kPacksRoot = "/appdata/packs";

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(localNoon(2024, 6, 1));
    std::shared_ptr<FaultInjectingFileSystem> files = std::make_shared<FaultInjectingFileSystem>();
    std::shared_ptr<QueuedTaskRunner> tasks = std::make_shared<QueuedTaskRunner>();
    InMemoryPreferenceStore preferences;
    Providers registry{{.assets = std::make_shared<FolderAssetBundle>(SNOOPWICK_SOURCE_DIR),
                        .files = files,
                        .tasks = tasks,
                        .clock = clock},
                       &preferences,
                       kPacksRoot};
    PackActions packActions{registry.packInstaller(), registry.library(), *tasks, testValidator()};
    FakeFileDialogs dialogs;
    RecordingScreen screen;

    // The library is loaded before the test begins, so the queue holds only the test's own work.
    GrownUpsRun() { tasks->runAll(); }

    // The library, loaded.
    const Library& library() {
        registry.library();
        tasks->runAll();
        return *registry.library().value().library;
    }
};

}  // namespace snoopwick::testing
