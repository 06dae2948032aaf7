// A real process installing a large pack is killed at random moments; the next recovery must
// leave the old pack or the new one, loadable, on the real file system.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <random>
#include <thread>

#include "data/content_repository.h"
#include "data/packs/pack_installer.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "support/temp_dir.h"
#include "support/test_pack.h"

namespace snoopwick {
namespace {

using Clock = std::chrono::steady_clock;

#ifndef _WIN32
// Eight files of 4,000,000 bytes add 32 MB to the sample, so the install spends enough time
// writing for a kill to land in the middle. Picture i repeats the letter 'a' + i, so no two of
// them have equal bytes.
ValidatedPack largePack() {
    testing::PackDraft draft = testing::PackDraft::sample("space-capers", "1.2.0", 3);
    for (int i = 0; i < 8; ++i)
        draft.set("images/extra/picture_" + std::to_string(i) + ".png",
                  std::string(4'000'000, char('a' + i)));
    return draft.validated();
}

// Runs the install in a child process and kills it after `delay`; true when it finished first.
bool installInChild(const std::filesystem::path& root, const ValidatedPack& pack,
                    Clock::duration delay) {
    // The child inherits a copy of the parent's memory, so the validated pack needs no passing on.
    // Only the file system under root is shared between the two.
    const pid_t child = fork();
    if (child == 0) {
        LocalFileSystem files;
        PackInstaller(files, root).install(pack);
        // _exit skips the exit handlers and the stdio buffers inherited from the test process.
        // Returning instead would let the child carry on with the test as a second copy.
        _exit(0);
    }
    int status = 0;
    // With a delay of zero the loop body never runs and the child is killed at once.
    for (const auto deadline = Clock::now() + delay; Clock::now() < deadline;) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // SIGKILL cannot be caught, so the child gets no chance to tidy up. The blocking waitpid then
    // makes sure it is gone before the caller starts recovery in the same folder.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
}

TEST(PackInstallerKilled, RecoversFromAProcessKilledWhileInstalling) {
    const ValidatedPack oldPack = testing::PackDraft::sample("space-capers", "1.1.0").validated();
    const ValidatedPack newPack = largePack();
    const FolderAssetBundle noAssets(SNOOPWICK_SOURCE_DIR);
    LocalFileSystem files;
    const ContentRepository repository(noAssets, files);

    // One undisturbed install tells how long the moments to kill at may be.
    Clock::duration installTime;
    {
        testing::TempDir dir;
        const auto started = Clock::now();
        ASSERT_TRUE(installInChild(dir.path(), newPack, std::chrono::seconds(5)));
        installTime = Clock::now() - started;
        RecordProperty(
            "installMilliseconds",
            static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(installTime).count()));
    }

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int killedMidway = 0;
    for (int round = 0; round < 5; ++round) {
        testing::TempDir dir;
        const auto root = dir.path() / "packs";
        PackInstaller(files, root).install(oldPack);
        // The factor lies in [0, 1): with an install time of 80 ms and a draw of 0.25, the child
        // is killed after 20 ms.
        const auto delay = std::chrono::duration_cast<Clock::duration>(
            installTime * std::uniform_real_distribution<double>(0.0, 1.0)(random));
        killedMidway += installInChild(root, newPack, delay) ? 0 : 1;

        PackInstaller installer(files, root);
        installer.recover();
        const auto records = installer.installed();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_TRUE(records[0].version == "1.1.0" || records[0].version == "1.2.0")
            << records[0].version;
        const auto loaded = repository.loadInstalled(records[0], root / records[0].directory);
        ASSERT_TRUE(loaded.has_value());
        // The case count shows which pack was really loaded: the new one was drafted with 3 cases,
        // the old one has 2.
        EXPECT_EQ(loaded->cases.size(), records[0].version == "1.2.0" ? 3u : 2u);
        // A staging folder or the other version's folder left behind would fail here.
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            if (entry.is_directory()) EXPECT_EQ(entry.path().filename(), records[0].directory);
        }
    }
    // The count is recorded and not asserted, because timing decides how many rounds are cut
    // short.
    RecordProperty("killedMidway", killedMidway);
}
#endif

}  // namespace
}  // namespace snoopwick
