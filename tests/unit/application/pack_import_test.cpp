/*
 * Drives a pack import from the open dialog to the installed library and the install log. Starting
 * an import only raises a dialog request; the test answers it, and reading and installing then
 * wait in the queue until the test runs them. That lets a test stop between the steps, for example
 * to close the screen. The tests compare the sentence given to the user, the packs in the library
 * and, for refusals, the whole log.
 */
#include <gtest/gtest.h>

#include "application/pack_import.h"
#include "grown_ups_run.h"
#include "pack_builder.h"

namespace snoopwick {
namespace {

using testing::PackDraft;
using Toast = testing::RecordingScreen::Toast;

const std::filesystem::path kDownloads = "/home/robin/Downloads";

class PackImportTest : public ::testing::Test, protected testing::GrownUpsRun {
protected:
    // The fixture's base class is built first, so the dialogs, disk, queue and screen handed over
    // here already exist.
    PackImport import{dialogs, *files, *tasks, packActions, screen.lifetime};

    void SetUp() override { files->createDirectories(kDownloads); }

    // Picks `name` (holding `bytes`, unless none) in the open dialog and lets the import finish.
    std::optional<ImportResult> importFile(const std::string& name,
                                           std::optional<std::string> bytes) {
        // Without bytes the file is never created, so choosing it makes the read fail.
        if (bytes) files->writeFile(kDownloads / name, *bytes);
        // The outer optional tells whether the callback ran, the inner one what it was given. A
        // cancelled import would set the outer and leave the inner empty.
        std::optional<std::optional<ImportResult>> finished;
        import.start([&](std::optional<ImportResult> result) { finished = result; });
        EXPECT_EQ(dialogs.requests().back().type.extension, "zip");
        // The choice answers the request that start() made, so it has to come after it.
        dialogs.choose(kDownloads / name);
        tasks->runAll();
        EXPECT_TRUE(finished.has_value()) << "the import never finished";
        // The fallback avoids reading an empty optional when the callback never ran, which the
        // check above has already reported.
        return finished.value_or(std::nullopt);
    }

    std::vector<std::string> logMessages() {
        std::vector<std::string> messages;
        for (const InstallLogEntry& entry : registry.packInstaller()->readLog())
            messages.push_back(entry.message);
        return messages;
    }
};

// The second file has another name but the same pack id, so it must replace the first pack instead
// of joining it: one pack remains, at 1.2.0, with 3 cases instead of 2.
TEST_F(PackImportTest, InstallsThenUpdatesAPackWhateverTheLetterCaseOfItsName) {
    EXPECT_EQ(importFile("space-capers.ZIP", PackDraft::sample("space-capers", "1.1.0").archive()),
              (ImportResult{"Space Capers installed \u2014 2 cases.", false}));
    EXPECT_EQ(importFile("space-capers-2.zip",
                         PackDraft::sample("space-capers", "1.2.0", 3).archive()),
              (ImportResult{"Space Capers updated \u2014 3 cases.", false}));
    ASSERT_EQ(library().installed.size(), 1u);
    EXPECT_EQ(library().installed[0].manifest.version.toString(), "1.2.0");
}

TEST_F(PackImportTest, RefusalsSayThatTheInstalledPacksStayAsTheyWere) {
    importFile("space-capers.zip", PackDraft::sample().archive());
    // Installing the first pack may itself write to the log, so the later comparisons start from
    // this copy.
    const auto logBefore = logMessages();

    const std::string unchanged = " Your installed packs were not changed.";
    PackFiles unsealed = PackDraft::sample("jungle-jumble").sealed();
    // The checksums file is taken out after sealing, because sealing is what adds it. The rest of
    // the pack stays complete, so the missing file is the reason for the rejection.
    std::erase_if(unsealed, [](const auto& file) { return file.first == "checksums.json"; });
    struct Case {
        const char* name;
        std::string fileName;
        std::optional<std::string> bytes;
        ImportResult result;
        std::vector<std::string> newLogLines;
    };
    // The rows run in order against one fixture, and the log grows from row to row. The first row
    // holds a valid archive under a .json name, so only the name can cause its refusal.
    const Case cases[] = {
        {"a file that is not a zip, unread and unlogged", "pack.json", PackDraft::sample().archive(),
         {std::string(messageOf(PackRejection::notZip)) + unchanged, true}, {}},
        {"a rejected archive, logged with its detail", "jungle.zip", packtool::zipPack(unsealed),
         {"This pack is missing files it needs." + unchanged, true},
         {"Rejected a pack file: This pack is missing files it needs. (checksums.json)"}},
        {"the version already installed", "again.zip", PackDraft::sample().archive(),
         {"Space Capers 1.2.0 is already installed.", true},
         {"Space Capers 1.2.0 is already installed."}},
        {"a file that cannot be read", "gone.zip", std::nullopt,
         {"The pack could not be added. Your installed packs were not changed.", true}, {}},
    };
    std::vector<std::string> log = logBefore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(importFile(c.fileName, c.bytes), c.result);
        // The log lists the newest line first. After the third row it holds the "already
        // installed" line, then the rejection, then what was there before. Comparing the whole
        // list also catches a line that should not have been written.
        log.insert(log.begin(), c.newLogLines.begin(), c.newLogLines.end());
        EXPECT_EQ(logMessages(), log);
        ASSERT_EQ(library().installed.size(), 1u);
        EXPECT_EQ(library().installed[0].manifest.packId, "space-capers");
    }
}

TEST_F(PackImportTest, ACancelledDialogFinishesWithoutAResult) {
    bool finished = false;
    import.start([&](std::optional<ImportResult> result) {
        finished = true;
        EXPECT_FALSE(result.has_value());
    });
    // Cancelling calls back at once, with no result and nothing queued.
    dialogs.cancel();
    EXPECT_TRUE(finished);
    EXPECT_EQ(tasks->pending(), 0u);
}

TEST_F(PackImportTest, AScreenThatClosedHearsNothingButThePackIsInstalled) {
    files->writeFile(kDownloads / "pack.zip", PackDraft::sample().archive());
    bool finished = false;
    import.start([&](std::optional<ImportResult>) { finished = true; });
    dialogs.choose(kDownloads / "pack.zip");
    // Runs one task only, so the screen closes after the read and before the install. The callback
    // is tied to the screen's lifetime and stays silent, while the install itself goes on.
    tasks->runNext();  // the file is read
    screen.close();
    tasks->runAll();
    EXPECT_FALSE(finished);
    EXPECT_EQ(library().installed.size(), 1u);
}

TEST_F(PackImportTest, DownloadsEndWithTheCataloguesSentence) {
    const ContentApiClient catalogue;
    // The toast is expected straight away, without running the queue.
    downloadPack("space-capers", catalogue, packActions, screen, screen.lifetime);
    EXPECT_EQ(screen.toasts, (std::vector<Toast>{{"Pack downloads are not available yet. If "
                                                  "Brambleworks sent you a pack file, use Add "
                                                  "Pack instead.",
                                                  true}}));
}

}  // namespace
}  // namespace snoopwick
