// Fuzz target: any bytes in the file a grown-up picks to restore give either the question "Restore
// this backup?" and, once confirmed, exactly the backup's progress, or the plain refusal with the
// stored progress unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "application/progress_safekeeping.h"
#include "application/providers.h"
#include "platform/std/folder_asset_bundle.h"
#include "support/fake_file_dialogs.h"
#include "support/fault_injecting_file_system.h"
#include "support/fixed_clock.h"
#include "support/in_memory_preference_store.h"
#include "support/recording_screen.h"
#include "support/task_runners.h"

namespace {

using namespace snoopwick;
using namespace snoopwick::testing;

const std::filesystem::path kBackup = "/home/robin/backup.json";

// A parent area over an in-memory disk and store, whose player has some progress of their own.
struct ParentArea {
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(localNoon(2024, 6, 1));
    std::shared_ptr<FaultInjectingFileSystem> files = std::make_shared<FaultInjectingFileSystem>();
    std::shared_ptr<InlineTaskRunner> tasks = std::make_shared<InlineTaskRunner>();
    InMemoryPreferenceStore preferences;
    Providers registry{{.assets = std::make_shared<FolderAssetBundle>(SNOOPWICK_SOURCE_DIR),
                        .files = files,
                        .tasks = tasks,
                        .clock = clock},
                       &preferences,
                       std::nullopt};
    FakeFileDialogs dialogs;
    RecordingScreen screen;
    ProgressSafekeeping keeping{{registry.progressRepository(), registry.progress(),
                                 registry.settings(), dialogs, *files, *tasks, *clock},
                                screen,
                                screen.lifetime};

    ParentArea() {
        files->createDirectories(kBackup.parent_path());
        registry.progress().setNickname("Sam");
        registry.progress().recordPuzzle("memory", 0);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ParentArea area;
    area.files->writeFile(kBackup, std::string(reinterpret_cast<const char*>(data), size));
    const auto storedBefore = area.preferences.getString(ProgressRepository::kProgressKey);

    area.keeping.restoreBackup();
    area.dialogs.choose(kBackup);
    if (!area.screen.asking()) {
        const bool refusedPlainly = area.screen.toasts.size() == 1 && area.screen.toasts[0].error;
        const bool unchanged =
            area.preferences.getString(ProgressRepository::kProgressKey) == storedBefore;
        if (!refusedPlainly || !unchanged) std::abort();
        return 0;
    }
    area.screen.answer(true);
    const PlayerProgress restored = area.registry.progress().value();
    if (!(area.registry.progressRepository().loadProgress() == restored)) std::abort();
    return 0;
}
