/*
 * Plays through saving, restoring and resetting progress as a grown-up would, with scripted file
 * dialogs, a screen that records toasts and questions, and tasks that wait until they are run. A
 * save goes from the dialog to a queued write and then to a toast. A restore goes from the dialog
 * to a queued read, then to a question, and stores something only after a yes. The tests stop
 * between these steps to cancel, close the screen or make a write fail, and then compare the
 * stored texts with those from before.
 */
#include <gtest/gtest.h>

#include "application/progress_safekeeping.h"
#include "grown_ups_run.h"

namespace snoopwick {
namespace {

using Toast = testing::RecordingScreen::Toast;

const std::filesystem::path kBackup = "/home/robin/backups/robin.json";

// Two solved cases with 3 and 2 stars make the "2 solved cases and 5 stars" of the question. The 4
// in timesSolved does not multiply anything.
constexpr const char* kValidBackup = R"({
  "kind": "snoopwick-backup",
  "exportedAt": "2024-05-30T08:00:00.000Z",
  "progress": {"schema": 2, "nickname": "Robin",
               "cases": {"a": {"bestStars": 3, "timesSolved": 1}, "b": {"bestStars": 2, "timesSolved": 4}}},
  "settings": {"level": "detective", "narration": false}
})";

// The registry, dialogs, screen and files come from the GrownUpsRun base, so they exist before the
// member keeping is built over them and outlive it.
class ProgressSafekeepingTest : public ::testing::Test, protected testing::GrownUpsRun {
protected:
    ProgressSafekeeping keeping{{registry.progressRepository(), registry.progress(),
                                 registry.settings(), dialogs, *files, *tasks, *clock},
                                screen,
                                screen.lifetime};

    // Makes the folder and not the file: kBackup does not exist until a test writes it.
    void SetUp() override { files->createDirectories(kBackup.parent_path()); }

    // A progress and settings that differ from the defaults, stored.
    void playABit() {
        registry.progress().setNickname("Sam");
        registry.progress().recordPuzzle("memory", 0);
        GameSettings settings;
        settings.music = false;
        registry.settings().update(settings);
    }

    // Goes as far as the question or the error toast and leaves the answer to the test. A failed
    // ASSERT returns from this helper but not from its caller.
    void restoreFrom(const std::filesystem::path& file) {
        keeping.restoreBackup();
        ASSERT_TRUE(dialogs.showing());
        dialogs.choose(file);
        tasks->runAll();
    }

    // Takes the raw stored texts from before the attempt, so even a rewrite with equal meaning but
    // other text would fail. The nickname and music checks rely on playABit having run first.
    void expectNothingChanged(const std::string& storedProgress, const std::string& storedSettings) {
        EXPECT_EQ(preferences.getString("progress_v1"), storedProgress);
        EXPECT_EQ(preferences.getString("settings_v1"), storedSettings);
        EXPECT_EQ(registry.progress().value().nickname, "Sam");
        EXPECT_FALSE(registry.settings().value().music);
    }
};

TEST_F(ProgressSafekeepingTest, SavesABackupUnderTodaysNameThatRestoresEverything) {
    playABit();
    // Copies, because the controllers are reset further down and the restored values are compared
    // with these.
    const PlayerProgress saved = registry.progress().value();
    const GameSettings savedSettings = registry.settings().value();

    keeping.saveBackup();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_TRUE(dialogs.requests()[0].save);
    EXPECT_EQ(dialogs.requests()[0].suggestedName, "snoopwick-backup-2024-06-01.json");
    EXPECT_EQ(dialogs.requests()[0].type.extension, "json");
    // Choosing a file queues the write without doing it. The toast may appear only once the task
    // has run.
    dialogs.choose(kBackup);
    EXPECT_TRUE(screen.toasts.empty()) << "the write is still to come";
    tasks->runAll();
    EXPECT_EQ(screen.toasts, (std::vector<Toast>{{"Backup saved.", false}}));
    EXPECT_EQ(ProgressRepository::parseBackup(files->readFile(kBackup)).progress, saved);

    // Puts progress and settings back to their defaults, so the equality after the restore can
    // come only from the file. Without this step a restore that did nothing would pass.
    registry.progress().reset();
    registry.settings().update(GameSettings{});
    restoreFrom(kBackup);
    ASSERT_TRUE(screen.asking());
    EXPECT_EQ(screen.question().title, "Restore this backup?");
    // No solved cases, because playABit records a puzzle and a nickname but no case.
    EXPECT_EQ(screen.question().text,
              "It has 0 solved cases and 0 stars. It will replace the progress on this device.");
    EXPECT_EQ(screen.question().confirmLabel, "Restore");
    screen.answer(true);

    EXPECT_EQ(registry.progress().value(), saved);
    EXPECT_EQ(registry.settings().value(), savedSettings);
    EXPECT_EQ(registry.progressRepository().loadProgress(), saved) << "stored, not only shown";
    EXPECT_EQ(screen.toasts.back(), (Toast{"Backup restored.", false}));
}

TEST_F(ProgressSafekeepingTest, ACancelledSaveShowsNothingAndWritesNothing) {
    keeping.saveBackup();
    dialogs.cancel();
    // Nothing was queued, so no later run of the tasks could write a file.
    EXPECT_EQ(tasks->pending(), 0u);
    EXPECT_TRUE(screen.toasts.empty());
}

TEST_F(ProgressSafekeepingTest, AFailedWriteLeavesNoFileAndKeepsTheOneThatWasThere) {
    // The first change writes the backup beside its target, the second puts it in place.
    for (const int failing : {1, 2}) {
        SCOPED_TRACE(failing);
        // Both rounds share one fixture, so the older backup and the empty toast list are set up
        // again for the second.
        files->writeFile(kBackup, "an older backup");
        screen.toasts.clear();

        keeping.saveBackup();
        dialogs.choose(kBackup);
        // Armed after the older backup is written, so that the counted changes are those of the
        // save itself.
        files->failChange(failing);
        tasks->runAll();

        EXPECT_EQ(screen.toasts,
                  (std::vector<Toast>{{"The backup could not be saved. Nothing was changed.", true}}));
        EXPECT_EQ(files->readFile(kBackup), "an older backup");
        // Looks at the whole folder: when the second change fails, the new file has already been
        // written beside the target and has to be cleared away again.
        EXPECT_EQ(files->list(kBackup.parent_path()), std::vector<std::string>{"robin.json"});
    }
}

TEST_F(ProgressSafekeepingTest, FilesThatAreNotReadableBackupsChangeNothing) {
    playABit();
    const auto storedProgress = preferences.getString("progress_v1");
    const auto storedSettings = preferences.getString("settings_v1");
    const std::string notABackup = "This file is not a Snoopwick backup.";
    const std::string unreadable = "That file could not be read. Nothing was changed.";
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // none: no such file
        std::string message;
    };
    // Two messages are told apart. Text that does not parse, a kind that differs even in its
    // capitals, or a missing progress is not a backup. Bytes that are not UTF-8, a progress value
    // of the wrong type and a missing file count as unreadable. The number 1e999 and a hundred
    // nested brackets are rejected while parsing, so they belong to the first group.
    const Case cases[] = {
        {"another kind of file", R"({"kind": "Snoopwick-Backup", "progress": {}})", notABackup},
        {"a backup without progress", R"({"kind": "snoopwick-backup"})", notABackup},
        {"not JSON", "Dear diary, today I found the crown.", notABackup},
        {"a number too large for a double",
         R"({"kind": "snoopwick-backup", "progress": {"adaptiveOffset": 1e999}})", notABackup},
        {"nested deeper than any backup",
         R"({"kind": "snoopwick-backup", "progress": {}, "extra": )" + std::string(100, '[') +
             std::string(100, ']') + "}",
         notABackup},
        {"bytes that are not UTF-8",
         std::string(R"({"kind": "snoopwick-backup", "progress": {"nickname": "Ren)") + "\xe9" +
             R"("}})",
         unreadable},
        {"a backup whose progress is unreadable",
         R"({"kind": "snoopwick-backup", "progress": {"adaptiveOffset": "high"}})", unreadable},
        {"a file that has gone", std::nullopt, unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.toasts.clear();
        const std::filesystem::path file = "/home/robin/picked.json";
        // Clears away the file of the round before; otherwise the last case, which writes none,
        // would still find one.
        if (files->isFile(file)) files->removeFile(file);
        if (c.bytes) files->writeFile(file, *c.bytes);

        restoreFrom(file);

        EXPECT_FALSE(screen.asking());
        EXPECT_EQ(screen.toasts, (std::vector<Toast>{{c.message, true}}));
        // Both texts are present because playABit stored progress and settings before they were
        // read.
        expectNothingChanged(*storedProgress, *storedSettings);
    }
}

TEST_F(ProgressSafekeepingTest, NothingIsStoredUnlessTheGrownUpConfirms) {
    playABit();
    const auto storedProgress = preferences.getString("progress_v1");
    const auto storedSettings = preferences.getString("settings_v1");
    files->writeFile(kBackup, kValidBackup);

    restoreFrom(kBackup);
    EXPECT_EQ(screen.question().text,
              "It has 2 solved cases and 5 stars. It will replace the progress on this device.");
    screen.answer(false);
    expectNothingChanged(*storedProgress, *storedSettings);
    EXPECT_TRUE(screen.toasts.empty());

    // Asks a second time and closes the screen with the question still open, which must count as
    // no.
    restoreFrom(kBackup);
    screen.close();
    expectNothingChanged(*storedProgress, *storedSettings);
}

TEST_F(ProgressSafekeepingTest, AScreenThatClosedDuringAWaitShowsNothingMore) {
    files->writeFile(kBackup, kValidBackup);
    keeping.restoreBackup();
    dialogs.choose(kBackup);
    // The save starts while the read for the restore is still queued, so both tasks run after the
    // screen has closed. The restore then asks nothing, but the write goes ahead without a toast.
    keeping.saveBackup();
    dialogs.choose("/home/robin/new.json");
    screen.close();
    tasks->runAll();

    EXPECT_TRUE(screen.questions.empty());
    EXPECT_TRUE(screen.toasts.empty());
    EXPECT_TRUE(files->isFile("/home/robin/new.json")) << "a chosen file is still written";
}

TEST_F(ProgressSafekeepingTest, AStoreThatRefusesTheRestoreSaysSo) {
    files->writeFile(kBackup, kValidBackup);
    restoreFrom(kBackup);
    // Set once the question is showing, so that reading the file succeeds and the failure falls on
    // storing the answer.
    preferences.failWrites = true;
    screen.answer(true);
    EXPECT_EQ(screen.toasts,
              (std::vector<Toast>{{"The restored progress could not be stored on this device.", true}}));
}

TEST_F(ProgressSafekeepingTest, ResetErasesOnlyTheProgress) {
    playABit();
    // The onboarded flag and the pack index are set up as neighbours of the progress that a reset
    // must leave alone.
    registry.progressRepository().setOnboarded();
    files->createDirectories(kPacksRoot);
    files->writeFile(kPacksRoot / "index.json", "[]");
    const GameSettings settings = registry.settings().value();

    keeping.resetProgress();
    EXPECT_EQ(screen.question().title, "Reset all progress?");
    EXPECT_EQ(screen.question().confirmLabel, "Erase progress");
    EXPECT_TRUE(screen.question().destructive);
    // Declines first, to show that asking alone erases nothing, and then goes through the same
    // question again with a yes.
    screen.answer(false);
    EXPECT_EQ(registry.progress().value().nickname, "Sam");

    keeping.resetProgress();
    screen.answer(true);
    EXPECT_EQ(registry.progress().value(), PlayerProgress{});
    // The key is removed and not overwritten with a default progress.
    EXPECT_FALSE(preferences.getString("progress_v1").has_value());
    EXPECT_EQ(registry.settings().value(), settings);
    EXPECT_TRUE(registry.progressRepository().onboarded()) << "the welcome screen stays away";
    EXPECT_TRUE(files->isFile(kPacksRoot / "index.json"));
    EXPECT_EQ(screen.toasts, (std::vector<Toast>{{"Progress reset.", false}}));
}

}  // namespace
}  // namespace snoopwick
