// Every change of the packs folder is cut short at every step, by a failing write or by a crash,
// and the next recovery must leave the old set of packs or the new one, each of them loadable.
#include <gtest/gtest.h>

#include <set>

#include "data/content_repository.h"
#include "data/library_controller.h"
#include "data/packs/pack_installer.h"
#include "platform/std/folder_asset_bundle.h"
#include "support/fault_injecting_file_system.h"
#include "support/paths.h"
#include "support/test_pack.h"

namespace snoopwick {
namespace {

using testing::FaultInjectingFileSystem;
using testing::PackDraft;
using testing::kPacksRoot;
using PackSet = std::set<std::pair<std::string, std::string>>;

// Must match the installer's log entry letter by letter. It names Space Capers because that is the
// pack which both install scenarios change.
const std::string kCouldNotInstall =
    "Could not install Space Capers: files could not be saved. Your current packs are unchanged.";

// Gives a validated sample pack, built once for each id and version, since the tests below repeat
// every scenario for each step. The references stay valid while the cache grows, because adding to
// a std::map does not move its entries.
const ValidatedPack& pack(const std::string& packId, const std::string& version) {
    static std::map<std::pair<std::string, std::string>, ValidatedPack> cache;
    const auto key = std::make_pair(packId, version);
    if (!cache.contains(key)) cache.emplace(key, PackDraft::sample(packId, version).validated());
    return cache.at(key);
}

// `before` sets up the starting packs undisturbed and `change` is the part that gets interrupted.
// The two sets are written by hand and must agree with what those functions install and remove.
struct Scenario {
    const char* label;
    std::function<void(PackInstaller&)> before;
    std::function<void(PackInstaller&)> change;
    PackSet oldPacks;
    PackSet newPacks;
};

// The labels are more than trace text: the tests below pick scenarios by "upgrade" and "removal",
// so a renamed label has to be changed there too.
const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> all = {
        {"first install",
         [](PackInstaller&) {},
         [](PackInstaller& installer) { installer.install(pack("space-capers", "1.2.0")); },
         {},
         {{"space-capers", "1.2.0"}}},
        {"upgrade",
         [](PackInstaller& installer) {
             installer.install(pack("moon-mysteries", "1.0.0"));
             installer.install(pack("space-capers", "1.1.0"));
         },
         [](PackInstaller& installer) { installer.install(pack("space-capers", "1.2.0")); },
         {{"moon-mysteries", "1.0.0"}, {"space-capers", "1.1.0"}},
         {{"moon-mysteries", "1.0.0"}, {"space-capers", "1.2.0"}}},
        {"removal",
         [](PackInstaller& installer) {
             installer.install(pack("moon-mysteries", "1.0.0"));
             installer.install(pack("space-capers", "1.2.0"));
         },
         [](PackInstaller& installer) { installer.remove("space-capers"); },
         {{"moon-mysteries", "1.0.0"}, {"space-capers", "1.2.0"}},
         {{"moon-mysteries", "1.0.0"}}},
    };
    return all;
}

// The packs that the library would load after recovery; fails the test on anything half-done.
PackSet recoveredPacks(FaultInjectingFileSystem& files) {
    // Restarting and then making a new installer copies a real start of the game: what the
    // interrupted run held in memory is gone and only the files count.
    files.restart();
    PackInstaller installer(files, kPacksRoot);
    installer.recover();
    // A first install that was cut short early may not have created the folder yet, which is a
    // valid old state with no packs.
    if (!files.isDirectory(kPacksRoot)) return {};
    const FolderAssetBundle noAssets(SNOOPWICK_SOURCE_DIR);
    const ContentRepository repository(noAssets, files);
    PackSet packs;
    // Collects the folders that the index names. Any other folder under the root, such as a
    // staging folder or a replaced version, counts as left behind; plain files are not checked.
    std::set<std::string> named;
    for (const InstalledPackRecord& record : installer.installed()) {
        packs.emplace(record.packId, record.version);
        named.insert(record.directory);
        EXPECT_TRUE(
            repository.loadInstalled(record, kPacksRoot / paths::fromUtf8(record.directory)))
            << record.directory << " does not load";
    }
    for (const std::string& name : files.list(kPacksRoot)) {
        if (files.isDirectory(kPacksRoot / name)) {
            EXPECT_TRUE(named.contains(name)) << name << " was left behind";
        }
    }
    return packs;
}

std::string newestLogEntry(FaultInjectingFileSystem& files) {
    const auto log = PackInstaller(files, kPacksRoot).readLog();
    return log.empty() ? "" : log.front().message;
}

// Counts the file changes of a run without faults, leaving out those of the setup. The tests use
// the number as their last step, so a scenario must make the same changes on every run.
int changesOf(const Scenario& scenario) {
    FaultInjectingFileSystem files;
    PackInstaller installer(files, kPacksRoot);
    scenario.before(installer);
    // Taken after the setup, so that only the scenario's own changes are counted.
    const int before = files.changes();
    scenario.change(installer);
    return files.changes() - before;
}

TEST(PackInstallerFaults, AFailingWriteAtAnyStepLeavesTheOldOrTheNewPacks) {
    for (const Scenario& scenario : scenarios()) {
        const int total = changesOf(scenario);
        for (int n = 1; n <= total; ++n) {
            SCOPED_TRACE(std::string(scenario.label) + ", change " + std::to_string(n) + " fails");
            // A fresh file system for each step, so one failure cannot influence the next.
            FaultInjectingFileSystem files;
            PackInstaller installer(files, kPacksRoot);
            scenario.before(installer);
            // Armed only after the setup, so that n = 1 is the first change of the scenario
            // itself.
            files.failChange(n);
            bool failed = false;
            try {
                scenario.change(installer);
            } catch (const FileSystemError&) {
                failed = true;
            }
            // Read before recoveredPacks, whose recovery changes the folder. It is true when the
            // root exists but holds no folder for the new version.
            const bool stagingWasCleanedUp = files.isDirectory(kPacksRoot) &&
                                             !files.isDirectory(kPacksRoot / "space-capers_v1.2.0");
            const PackSet packs = recoveredPacks(files);
            EXPECT_TRUE(packs == scenario.oldPacks || packs == scenario.newPacks);
            // If the caller saw no error, the change must have taken full effect; the old packs
            // are not good enough then.
            if (!failed) {
                EXPECT_EQ(packs, scenario.newPacks);  // a flush of a leftover may fail harmlessly
            }
            // The log entry is demanded only where an install failed, the old packs stayed and no
            // folder of the new version remained. A removal has no such message.
            if (failed && std::string(scenario.label) != "removal" && packs == scenario.oldPacks &&
                stagingWasCleanedUp) {
                const auto log = PackInstaller(files, kPacksRoot).readLog();
                // Searches the whole log, because the recovery in between may have added newer
                // entries.
                EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& entry) {
                    return entry.message == kCouldNotInstall;
                }));
            }
        }
    }
}

TEST(PackInstallerFaults, ACrashAtAnyStepIsRepairedByTheNextRecovery) {
    for (const Scenario& scenario : scenarios()) {
        const int total = changesOf(scenario);
        // Starts at 0, a crash before anything was changed, and ends with a crash after the last
        // change, when the new packs must already stand.
        for (int n = 0; n <= total; ++n) {
            SCOPED_TRACE(std::string(scenario.label) + ", crash after change " + std::to_string(n));
            FaultInjectingFileSystem files;
            {
                // The inner block destroys the installer before the restart, as the end of a
                // process would.
                PackInstaller installer(files, kPacksRoot);
                scenario.before(installer);
                files.crashAfter(n);
                // The crash is expected and nothing is checked here; the state is judged after
                // recovery.
                try {
                    scenario.change(installer);
                } catch (const testing::SimulatedCrash&) {
                }
            }
            files.restart();
            // Looked for before recoveredPacks, since recovery removes staging folders and would
            // hide that there had been one.
            bool staging = false;
            if (files.isDirectory(kPacksRoot)) {
                for (const std::string& name : files.list(kPacksRoot))
                    staging |= name.starts_with(".staging-");
            }
            const PackSet packs = recoveredPacks(files);
            EXPECT_TRUE(packs == scenario.oldPacks || packs == scenario.newPacks);
            if (n == total) {
                EXPECT_EQ(packs, scenario.newPacks);
            }
            // The cleanup must be logged when a staging folder was found; in the other cases the
            // log is left unchecked.
            if (staging) {
                EXPECT_EQ(newestLogEntry(files), "Cleaned up an interrupted pack install.");
            }
        }
    }
}

// On Windows a sound that played last keeps its file open, and the pack's folder cannot go while
// it does. The index has switched by then, so the change stands; the library must still load, and
// the next start removes what was left.
TEST(PackInstallerFaults, AFolderStillInUseAfterTheIndexSwitchedIsRemovedAtTheNextStart) {
    // The held version is the one whose folder the change has to delete: 1.1.0 is replaced by the
    // upgrade, 1.2.0 is taken away by the removal.
    const struct {
        const char* label;
        const char* heldVersion;
    } cases[] = {{"upgrade", "1.1.0"}, {"removal", "1.2.0"}};
    for (const auto& [label, heldVersion] : cases) {
        SCOPED_TRACE(label);
        const Scenario& scenario =
            *std::find_if(scenarios().begin(), scenarios().end(),
                          [&](const Scenario& s) { return s.label == std::string(label); });
        FaultInjectingFileSystem files;
        PackInstaller installer(files, kPacksRoot);
        scenario.before(installer);
        const auto heldFolder = kPacksRoot / ("space-capers_v" + std::string(heldVersion));
        // Held only after the setup has installed the pack, and before the change that tries to
        // delete it.
        files.holdOpen(heldFolder / "audio" / "hint.wav");

        // The leftover folder must not be reported as a failure, because the caller would then
        // take the change as undone.
        EXPECT_NO_THROW(scenario.change(installer));
        EXPECT_EQ(newestLogEntry(files),
                  "Some files of space-capers " + std::string(heldVersion) +
                      " could not be removed yet; they will be removed the next time the game "
                      "starts.");

        // The library loads the new set, built-in pack included, while the file is still held.
        const FolderAssetBundle assets(SNOOPWICK_SOURCE_DIR);
        const ContentRepository repository(assets, files);
        Library library;
        ASSERT_NO_THROW(library = LibraryController::buildLibrary(repository, &installer));
        EXPECT_FALSE(library.builtIn.cases.empty());
        PackSet loaded;
        for (const CasePack& pack : library.installed)
            loaded.emplace(pack.manifest.packId, pack.manifest.version.toString());
        EXPECT_EQ(loaded, scenario.newPacks);
        // The folder survives but has lost its `.complete` file, so what is left no longer carries
        // the marker.
        EXPECT_TRUE(files.isDirectory(heldFolder));
        EXPECT_FALSE(files.isFile(heldFolder / ".complete"));

        // recoveredPacks restarts the file system, which frees the held file, and runs the
        // recovery that can now delete the folder.
        EXPECT_EQ(recoveredPacks(files), scenario.newPacks);  // the next start: the file is free
        EXPECT_FALSE(files.isDirectory(heldFolder));
    }
}

}  // namespace
}  // namespace snoopwick
