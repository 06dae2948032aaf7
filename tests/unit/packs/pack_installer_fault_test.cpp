// Every change of the packs folder is cut short at every step, by a failing write or by a crash,
// and the next recovery must leave the old set of packs or the new one, each of them loadable.
#include <gtest/gtest.h>

#include <set>

#include "data/content_repository.h"
#include "data/packs/pack_installer.h"
#include "platform/std/folder_asset_bundle.h"
#include "support/fault_injecting_file_system.h"
#include "support/paths.h"
#include "support/test_pack.h"

namespace snoopwick {
namespace {

using testing::FaultInjectingFileSystem;
using testing::PackDraft;
using PackSet = std::set<std::pair<std::string, std::string>>;

const std::filesystem::path kRoot = "/data/packs";
const std::string kCouldNotInstall =
    "Could not install Space Capers: files could not be saved. Your current packs are unchanged.";

const ValidatedPack& pack(const std::string& packId, const std::string& version) {
    static std::map<std::pair<std::string, std::string>, ValidatedPack> cache;
    const auto key = std::make_pair(packId, version);
    if (!cache.contains(key)) cache.emplace(key, PackDraft::sample(packId, version).validated());
    return cache.at(key);
}

struct Scenario {
    const char* label;
    std::function<void(PackInstaller&)> before;
    std::function<void(PackInstaller&)> change;
    PackSet oldPacks;
    PackSet newPacks;
};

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
    files.restart();
    PackInstaller installer(files, kRoot);
    installer.recover();
    if (!files.isDirectory(kRoot)) return {};
    const FolderAssetBundle noAssets(SNOOPWICK_SOURCE_DIR);
    const ContentRepository repository(noAssets, files);
    PackSet packs;
    std::set<std::string> named;
    for (const InstalledPackRecord& record : installer.installed()) {
        packs.emplace(record.packId, record.version);
        named.insert(record.directory);
        EXPECT_TRUE(repository.loadInstalled(record, kRoot / paths::fromUtf8(record.directory)))
            << record.directory << " does not load";
    }
    for (const std::string& name : files.list(kRoot)) {
        if (files.isDirectory(kRoot / name))
            EXPECT_TRUE(named.contains(name)) << name << " was left behind";
    }
    return packs;
}

std::string newestLogEntry(FaultInjectingFileSystem& files) {
    const auto log = PackInstaller(files, kRoot).readLog();
    return log.empty() ? "" : log.front().message;
}

int changesOf(const Scenario& scenario) {
    FaultInjectingFileSystem files;
    PackInstaller installer(files, kRoot);
    scenario.before(installer);
    const int before = files.changes();
    scenario.change(installer);
    return files.changes() - before;
}

TEST(PackInstallerFaults, AFailingWriteAtAnyStepLeavesTheOldOrTheNewPacks) {
    for (const Scenario& scenario : scenarios()) {
        const int total = changesOf(scenario);
        for (int n = 1; n <= total; ++n) {
            SCOPED_TRACE(std::string(scenario.label) + ", change " + std::to_string(n) + " fails");
            FaultInjectingFileSystem files;
            PackInstaller installer(files, kRoot);
            scenario.before(installer);
            files.failChange(n);
            bool failed = false;
            try {
                scenario.change(installer);
            } catch (const FileSystemError&) {
                failed = true;
            }
            const bool stagingWasCleanedUp =
                files.isDirectory(kRoot) && !files.isDirectory(kRoot / "space-capers_v1.2.0");
            const PackSet packs = recoveredPacks(files);
            EXPECT_TRUE(packs == scenario.oldPacks || packs == scenario.newPacks);
            if (!failed)
                EXPECT_EQ(packs, scenario.newPacks);  // a flush of a leftover may fail harmlessly
            if (failed && std::string(scenario.label) != "removal" && packs == scenario.oldPacks &&
                stagingWasCleanedUp) {
                const auto log = PackInstaller(files, kRoot).readLog();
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
        for (int n = 0; n <= total; ++n) {
            SCOPED_TRACE(std::string(scenario.label) + ", crash after change " + std::to_string(n));
            FaultInjectingFileSystem files;
            {
                PackInstaller installer(files, kRoot);
                scenario.before(installer);
                files.crashAfter(n);
                try {
                    scenario.change(installer);
                } catch (const testing::SimulatedCrash&) {
                }
            }
            files.restart();
            bool staging = false;
            if (files.isDirectory(kRoot)) {
                for (const std::string& name : files.list(kRoot))
                    staging |= name.starts_with(".staging-");
            }
            const PackSet packs = recoveredPacks(files);
            EXPECT_TRUE(packs == scenario.oldPacks || packs == scenario.newPacks);
            if (n == total) EXPECT_EQ(packs, scenario.newPacks);
            if (staging)
                EXPECT_EQ(newestLogEntry(files), "Cleaned up an interrupted pack install.");
        }
    }
}

}  // namespace
}  // namespace snoopwick
