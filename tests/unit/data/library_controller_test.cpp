/*
 * Runs the library build step by step: the work waits in a QueuedTaskRunner until runAll, so tests
 * can look at the state before and after it. LibraryController loads the built-in pack and those
 * the installer lists, and PlayablePacks follows its value. Providers creates these objects on
 * request and starts the build when the library is first needed. A test has to call build or
 * reload and then runAll before it can expect a result.
 */
#include <gtest/gtest.h>

#include "application/providers.h"
#include "data/library_controller.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "support/fake_installed_pack_source.h"
#include "support/in_memory_preference_store.h"
#include "support/pack_folder.h"
#include "support/task_runners.h"
#include "support/temp_dir.h"

namespace snoopwick {
namespace {

using testing::QueuedTaskRunner;
using testing::TempDir;

using FakeInstaller = testing::FakeInstalledPackSource;

// The built-in pack is the real one from the source tree, while installed packs live in a
// temporary folder. packs has to be declared before installer, which is initialized with its path.
class LibraryBuild : public ::testing::Test {
protected:
    // The folder on disk and the index entry must carry the same directory name, or the pack would
    // be listed but not found. The order of calls becomes the order of the index.
    void install(const std::string& packId, const std::vector<std::string>& caseIds) {
        const std::string directory = packId + "_v1.2.0";
        testing::writePackFolder(packs.path() / directory, packId, caseIds);
        installer.index.push_back({.packId = packId, .version = "1.2.0", .directory = directory});
    }
    std::vector<std::string> playableIds(const PlayablePacks& playable) const {
        std::vector<std::string> ids;
        for (const auto& pack : playable.value()) ids.push_back(pack->manifest.packId);
        return ids;
    }

    TempDir packs;
    FolderAssetBundle assets{SNOOPWICK_SOURCE_DIR};
    LocalFileSystem files;
    ContentRepository repository{assets, files};
    FakeInstaller installer{packs.path()};
    QueuedTaskRunner tasks;
};

TEST_F(LibraryBuild, RecoversThenLoadsEveryIndexedPackThatLoads) {
    install("space-capers", {"moon-cheese"});
    install("broken-pack", {"ok-case"});
    // The index still lists this pack, but its only case file is gone. It has to be skipped
    // without failing the library or the pack listed after it.
    std::filesystem::remove(packs.path() / "broken-pack_v1.2.0/cases/case_001.json");
    install("sea-shanties", {"wet-socks", "moon-cheese"});
    std::shared_ptr<const CasePack> fallback;
    LibraryController controller(repository, &installer, tasks,
                                 [&](std::shared_ptr<const CasePack> pack) { fallback = pack; });
    PlayablePacks playable(controller);

    controller.build();
    // The queue has not run yet, so the controller is still loading and there is nothing to play.
    EXPECT_EQ(controller.value().status, LibraryState::Status::loading);
    EXPECT_TRUE(playable.value().empty());
    tasks.runAll();

    ASSERT_EQ(controller.value().status, LibraryState::Status::ready);
    // Recovery comes before the index is read, so the list is taken from a folder that has already
    // been repaired.
    EXPECT_EQ(installer.calls, (std::vector<std::string>{"recover", "installed"}));
    // The built-in pack leads, and the others keep their index order with the broken one left out.
    EXPECT_EQ(playableIds(playable), (std::vector<std::string>{"quillmoor", "space-capers", "sea-shanties"}));
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->manifest.packId, "quillmoor");
    // Both installed packs hold moon-cheese; the one earlier in the index wins.
    EXPECT_EQ(controller.value().library->findCase("moon-cheese")->first->manifest.packId, "space-capers");
}

TEST_F(LibraryBuild, WithoutAnInstallerHoldsOnlyTheBuiltInPack) {
    // A null installer is allowed: there is nothing to recover or list, and the build still ends
    // ready.
    LibraryController controller(repository, nullptr, tasks);
    controller.build();
    tasks.runAll();
    ASSERT_EQ(controller.value().status, LibraryState::Status::ready);
    EXPECT_TRUE(controller.value().library->installed.empty());
}

TEST_F(LibraryBuild, AFailingRecoveryFailsTheLibraryAndReloadKeepsTheOldValueUntilDone) {
    LibraryController controller(repository, &installer, tasks);
    PlayablePacks playable(controller);
    int notifications = 0;
    auto subscription = controller.watch([&] { ++notifications; });
    controller.build();
    tasks.runAll();
    ASSERT_EQ(controller.value().status, LibraryState::Status::ready);

    installer.failRecover = true;
    bool reloaded = false;
    // The reload only queues work. Until that has run, the earlier value stays visible and the
    // callback is not called.
    controller.reload([&] { reloaded = true; });
    EXPECT_EQ(controller.value().status, LibraryState::Status::ready);  // no loading state between
    EXPECT_FALSE(reloaded);
    tasks.runAll();

    EXPECT_TRUE(reloaded);
    // One notification for becoming ready and one for failing; starting a build or a reload adds
    // none.
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(controller.value().status, LibraryState::Status::failed);
    EXPECT_EQ(controller.value().error, "The packs folder could not be repaired.");
    // A failed library offers nothing to play, not even the built-in pack that loaded before.
    EXPECT_TRUE(playable.value().empty());

    installer.failRecover = false;
    // A failure is not final: the next reload recovers, and it can be called without a callback.
    controller.reload();
    tasks.runAll();
    EXPECT_EQ(playableIds(playable), (std::vector<std::string>{"quillmoor"}));
}

TEST_F(LibraryBuild, AResultAfterTheControllerIsGoneDoesNothing) {
    auto controller = std::make_unique<LibraryController>(repository, nullptr, tasks);
    controller->build();
    // The queue belongs to the fixture and outlives the controller, so the queued work has to cope
    // with a controller that is gone.
    controller.reset();
    EXPECT_NO_FATAL_FAILURE(tasks.runAll());
}

class Registry : public ::testing::Test {
protected:
    // Bundle and file system are new for each call, but the task runner is shared with the
    // fixture, which lets a test count and run the work Providers queues.
    PlatformServices platform() {
        return {std::make_shared<FolderAssetBundle>(SNOOPWICK_SOURCE_DIR),
                std::make_shared<LocalFileSystem>(), tasks};
    }
    std::shared_ptr<QueuedTaskRunner> tasks = std::make_shared<QueuedTaskRunner>();
    testing::InMemoryPreferenceStore store;
};

TEST_F(Registry, AskingForPreferencesWithoutAStoreFailsAtOnce) {
    // Construction accepts a null store; the error comes only when preferences are asked for.
    Providers withoutStore(platform(), nullptr, std::nullopt);
    EXPECT_THROW(withoutStore.preferences(), std::logic_error);
    Providers withStore(platform(), &store, std::nullopt);
    EXPECT_EQ(&withStore.preferences(), &store);
}

TEST_F(Registry, MakesEachEntryOnceAndLoadsTheLibraryOnlyWhenAsked) {
    Providers providers(platform(), &store, std::nullopt);
    EXPECT_EQ(&providers.contentRepository(), &providers.contentRepository());
    // Neither making the registry nor asking for the repository starts a build.
    EXPECT_EQ(tasks->pending(), 0u);

    PlayablePacks& playable = providers.playablePacks();
    EXPECT_EQ(&playable, &providers.playablePacks());
    EXPECT_EQ(&providers.library(), &providers.library());
    EXPECT_EQ(tasks->pending(), 1u);  // one build, however often it is asked for
    EXPECT_TRUE(playable.value().empty());

    tasks->runAll();
    ASSERT_EQ(playable.value().size(), 1u);
    EXPECT_EQ(playable.value().front()->manifest.packId, "quillmoor");
}

}  // namespace
}  // namespace snoopwick
