/*
 * Exercises the grown-ups' area: level, switches, nickname, figures, backup, reset and support
 * links, and the legal screen. A view model is connected to a test registry, told what the
 * grown-up did, and checked through its own models and through what the registry stored. Settings
 * are stored at once, while backup files go through a dialog answered by `run.dialogs` and then
 * through work that waits for `run.tasks->runAll()`. Restoring and resetting also wait for the
 * answer to a question.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QSignalSpy>

#include "core/app_config.h"
#include "screens/parent/legal_view_model.h"
#include "screens/parent/parent_area_view_model.h"
#include "support/model_cells.h"
#include "support/temp_dir.h"
#include "support/test_registry.h"

namespace snoopwick {
namespace {

using testing::column;
using testing::roleOf;

// One toastRequested signal as a value. The defaulted comparison lets a test compare whole lists,
// so an extra or misplaced toast fails too.
struct Toast {
    QString message;
    bool error = false;
    bool operator==(const Toast&) const = default;
};

class ParentAreaTest : public ::testing::Test {
protected:
    // The order matters: `area` is destroyed before the registry it uses, and the spy needs `area`
    // to exist.
    testing::TestRegistry run;
    ParentAreaViewModel area;
    QSignalSpy toastSpy{&area, &GrownUpViewModel::toastRequested};

    // The clock and nickname are set before the area is connected, so it starts from known values.
    // The fixed day reappears in the backup's file name.
    void SetUp() override {
        run.clock->set(testing::localNoon(2024, 6, 1));
        run.registry->progress().setNickname("Robin");
        area.useRegistry(*run.registry);
    }

    std::vector<Toast> toasts() const {
        std::vector<Toast> shown;
        for (const QList<QVariant>& toast : toastSpy)
            shown.push_back({toast.at(0).toString(), toast.at(1).toBool()});
        return shown;
    }
};

TEST_F(ParentAreaTest, LevelsShowTheirAgesAndTheChosenOneIsStoredAtOnce) {
    QAbstractItemModel* levels = area.levels();
    EXPECT_EQ(column(levels, "value"),
              (QStringList{"rookie", "detective", "superSleuth"}));
    EXPECT_EQ(column(levels, "label"), (QStringList{"Rookie", "Detective", "Super Sleuth"}));
    EXPECT_EQ(column(levels, "ages"),
              (QStringList{u"6\u20137"_qs, u"8\u20139"_qs, u"9\u201310"_qs}));
    EXPECT_TRUE(roleOf(levels, 0, "current").toBool());

    QSignalSpy changed(levels, &QAbstractItemModel::dataChanged);
    area.chooseLevel("superSleuth");
    EXPECT_EQ(run.registry->settings().value().level, ChallengeLevel::superSleuth);
    // Looks at the stored text itself, with no tasks run in between, so the choice must be written
    // within the call.
    EXPECT_NE(run.preferences.getString("settings_v1")->find("\"superSleuth\""), std::string::npos);
    EXPECT_FALSE(roleOf(levels, 0, "current").toBool());
    EXPECT_TRUE(roleOf(levels, 2, "current").toBool());
    // Row 0 loses the mark and row 2 gains it, with one signal for each; row 1 stays as it was.
    EXPECT_EQ(changed.count(), 2) << "only the two segments that changed";
}

TEST_F(ParentAreaTest, EachSwitchShowsItsSettingAndChangesItAtOnce) {
    QAbstractItemModel* switches = area.switches();
    EXPECT_EQ(column(switches, "title"),
              (QStringList{"Read-aloud narration", "Captions", "Sound effects",
                           "Background ambience", "Reduce motion"}));
    EXPECT_EQ(column(switches, "hintText"),
              (QStringList{"Uses this device's text-to-speech voice",
                           "Show on-screen text for narration and feedback", "", "", ""}));
    EXPECT_FALSE(roleOf(switches, 4, "on").toBool());

    QSignalSpy changed(switches, &QAbstractItemModel::dataChanged);
    area.setSwitch("reduceMotion", true);
    area.setSwitch("sounds", false);
    EXPECT_TRUE(run.registry->settings().value().reduceMotion) << "the next child screen sees it";
    // The running audio service has to follow the switch, not just the stored setting.
    EXPECT_FALSE(run.registry->audioService().sounds());
    // Reads the settings back from storage, which shows that both changes were written and not
    // merely held in memory.
    EXPECT_EQ(run.registry->progressRepository().loadSettings(), run.registry->settings().value());
    EXPECT_TRUE(roleOf(switches, 4, "on").toBool());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ParentAreaTest, TheNicknameIsStoredOnlyWhenConfirmed) {
    EXPECT_EQ(area.nickname(), "Robin");
    EXPECT_EQ(area.nicknameLimit(), 20);
    area.saveNickname("  Sam-Lee!! 7 ");
    // The outer spaces, the hyphen and the exclamation marks go; letters, the digit and the inner
    // space stay.
    EXPECT_EQ(run.registry->progress().value().nickname, "SamLee 7");
    EXPECT_EQ(toasts(), (std::vector<Toast>{{"Nickname saved.", false}}));

    // Makes the storage refuse writes, so the second save has to end in an error toast instead of
    // "Nickname saved."
    run.preferences.failWrites = true;
    area.saveNickname("Jo");
    EXPECT_EQ(toasts().back(), (Toast{"That change could not be saved on this device.", true}));
}

TEST_F(ParentAreaTest, FiguresAndPuzzleStrengthsFollowTheProgress) {
    EXPECT_EQ(area.statsLine(), u"Cases solved: 0   \u2022   Stars: 0   \u2022   Collectibles: 0"_qs);
    EXPECT_TRUE(area.puzzleStrengths().isEmpty());
    QSignalSpy changed(&area, &ParentAreaViewModel::progressChanged);
    // The 0 is the number of hints used, which is why this puzzle also counts under "without
    // hints".
    run.registry->progress().recordPuzzle("memory", 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(area.puzzleStrengths(), QStringList{"Memory match: 1 solved, 1 without hints"});
    EXPECT_EQ(area.aboutLine(), u"Snoopwick 1.0.4 \u2022 Oakhurst / Brambleworks"_qs);
}

TEST_F(ParentAreaTest, ABackupIsSavedUnderTodaysNameAndRestoredThroughTheQuestion) {
    testing::TempDir folder;
    // Gives the backup something that can be recognised after the restore.
    run.registry->progress().recordPuzzle("maze", 1);
    area.saveBackup();
    ASSERT_TRUE(run.dialogs->showing());
    EXPECT_EQ(run.dialogs->requests().back().suggestedName, "snoopwick-backup-2024-06-01.json");
    run.dialogs->choose(folder.path() / "backup.json");
    // Choosing the file only queues the writing; the toast comes after it has run.
    run.tasks->runAll();
    EXPECT_EQ(toasts(), (std::vector<Toast>{{"Backup saved.", false}}));

    // Empties the progress, so the one puzzle entry found at the end can only have come from the
    // file.
    run.registry->progress().reset();
    area.restoreBackup();
    EXPECT_EQ(run.dialogs->requests().back().type.extension, "json");
    run.dialogs->choose(folder.path() / "backup.json");
    run.tasks->runAll();
    // The file is read first and the question asked afterwards, so progress is not replaced before
    // the grown-up confirms.
    QuestionDialogModel* question = area.question();
    ASSERT_TRUE(question->open());
    EXPECT_EQ(question->title(), "Restore this backup?");
    EXPECT_EQ(question->confirmLabel(), "Restore");
    EXPECT_FALSE(question->hasTickBox());
    question->confirm();
    EXPECT_FALSE(question->open());
    EXPECT_EQ(run.registry->progress().value().puzzleStats.size(), 1u);
    EXPECT_EQ(toasts().back(), (Toast{"Backup restored.", false}));
}

TEST_F(ParentAreaTest, ResetAsksThenKeepsSettingsAndTheWelcomeScreenAway) {
    // Sets up what a reset must leave alone, the finished welcome and a changed setting, next to
    // the progress it must erase.
    run.registry->progressRepository().setOnboarded();
    area.setSwitch("music", false);
    run.registry->progress().recordPuzzle("maze", 0);

    area.resetProgress();
    QuestionDialogModel* question = area.question();
    ASSERT_TRUE(question->open());
    EXPECT_EQ(question->title(), "Reset all progress?");
    EXPECT_EQ(question->confirmLabel(), "Erase progress");
    EXPECT_TRUE(question->destructive());
    question->cancel();
    // Cancelling must leave the progress as it was.
    EXPECT_FALSE(run.registry->progress().value().puzzleStats.empty());

    area.resetProgress();
    question->confirm();
    // Compared with a new PlayerProgress as a whole, so the nickname from SetUp() is erased along
    // with the puzzles.
    EXPECT_EQ(run.registry->progress().value(), PlayerProgress{});
    EXPECT_FALSE(run.registry->settings().value().music);
    EXPECT_TRUE(run.registry->progressRepository().onboarded());
    EXPECT_EQ(toasts().back(), (Toast{"Progress reset.", false}));
}

TEST_F(ParentAreaTest, AScreenThatClosedIgnoresItsDialog) {
    testing::TempDir folder;
    const auto file = folder.write("backup.json", R"({"kind": "snoopwick-backup", "progress": {}})");
    {
        // The inner block destroys the screen while its dialog is still open. The choice below
        // then answers a request whose owner no longer exists, and it must not reach into that
        // object.
        ParentAreaViewModel closing;
        closing.useRegistry(*run.registry);
        closing.restoreBackup();
    }
    run.dialogs->choose(file);
    run.tasks->runAll();
    EXPECT_EQ(run.tasks->pending(), 0u) << "nothing was read for a screen that has gone";
}

TEST_F(ParentAreaTest, ASupportPageThatNoBrowserTakesIsReported) {
    const std::string support = std::string(config::kWebsite) + "/contact";
    area.contactSupport();
    EXPECT_EQ(run.browser.opened, std::vector<std::string>{support});
    EXPECT_TRUE(toasts().empty());

    // The browser now turns the address down. The list compared below holds one toast, so the
    // first, successful call must have shown none.
    run.browser.refuse = true;
    area.contactSupport();
    EXPECT_EQ(toasts(), (std::vector<Toast>{{QString::fromStdString("Could not open " + support), true}}));
}

TEST(LegalScreen, OpensThePrivacyPolicyAndShowsTheVersion) {
    testing::TestRegistry run;
    LegalViewModel legal;
    legal.useRegistry(*run.registry);
    EXPECT_EQ(legal.versionLine(), "Version 1.0.4");
    legal.openPrivacyPolicy();
    legal.contactSupport();
    const std::string site(config::kWebsite);
    // The addresses are listed in the order of the calls, both built from the configured website.
    EXPECT_EQ(run.browser.opened,
              (std::vector<std::string>{site + "/apps/snoopwick/privacy", site + "/contact"}));
}

}  // namespace
}  // namespace snoopwick
