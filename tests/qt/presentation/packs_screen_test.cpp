/*
 * Exercises the grown-ups' pack tabs: the installed packs with their log, importing a pack file,
 * and the catalogue of packs to discover. The view models share one test registry, so an install
 * or a progress change made there has to show in a model that is already open. Background work
 * waits in `run.tasks` until runAll(), which lets a test look at the state before and after it.
 * File dialogs are answered by hand through `run.dialogs`, and messages are caught as
 * toastRequested signals.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QSignalSpy>

#include "screens/parent/add_pack_view_model.h"
#include "screens/parent/discover_view_model.h"
#include "screens/parent/my_packs_view_model.h"
#include "support/model_cells.h"
#include "support/temp_dir.h"
#include "support/test_pack.h"
#include "support/test_registry.h"

namespace snoopwick {
namespace {

using testing::column;
using testing::PackDraft;
using testing::roleOf;

// The signal's first argument is the message; the second, an error flag, is left out here.
QStringList toastTexts(const QSignalSpy& spy) {
    QStringList texts;
    for (const QList<QVariant>& toast : spy) texts << toast.at(0).toString();
    return texts;
}

// A packs folder in a temporary folder, with the library loaded.
class PacksScreenTest : public ::testing::Test {
protected:
    // Declared before `run`, whose initializer takes its path from this folder. Members are
    // destroyed in reverse order, so the registry goes before the folder does.
    testing::TempDir folder;
    testing::TestRegistry run{{.packsRoot = folder.path() / "packs"}};

    // Dereferenced without a check, so it needs a registry that has an installer; setting
    // packsRoot above provides for that.
    PackInstaller& installer() { return *run.registry->packInstaller(); }
    // Installing changes the packs folder, and the library learns of it through reload(). Its
    // queued work must run before the open models can show the pack.
    void install(const std::string& packId, const std::string& version = "1.2.0") {
        installer().install(PackDraft::sample(packId, version).validated());
        run.registry->library().reload();
        run.tasks->runAll();
    }
    template <typename Model>
    void open(Model& model) {
        // Connecting can queue work as well, so the queue is emptied before a test looks at the
        // model.
        model.useRegistry(*run.registry);
        run.tasks->runAll();
    }
};

TEST_F(PacksScreenTest, MyPacksListsTheBuiltInPackFirstAndOnlyAddOnsCanBeRemoved) {
    MyPacksViewModel mine;
    open(mine);
    EXPECT_TRUE(mine.ready());
    EXPECT_FALSE(mine.hasAddOnPacks());
    EXPECT_TRUE(mine.logEmpty());

    // Installed after the model was opened, so the list has to follow the library by itself.
    install("space-capers");
    QAbstractItemModel* packs = mine.packs();
    EXPECT_EQ(column(packs, "packId"), (QStringList{"quillmoor", "space-capers"}));
    EXPECT_EQ(column(packs, "status"), (QStringList{u"\u2705 Included with the game"_qs, ""}));
    EXPECT_EQ(column(packs, "removable"), (QStringList{"false", "true"}));
    EXPECT_EQ(roleOf(packs, 1, "details").toString(), u"Ages 6-10 \u2022 2 cases \u2022 v1.2.0"_qs);
    EXPECT_TRUE(mine.hasAddOnPacks());

    // A solved case changes the one card's line, not the list.
    QSignalSpy changed(packs, &QAbstractItemModel::dataChanged);
    // Both spies start after the install, so the list changes it caused are not counted.
    QSignalSpy reset(packs, &QAbstractItemModel::modelReset);
    PlayerProgress progress;
    for (const auto& pack : run.registry->playablePacks().value()) {
        if (pack->manifest.packId == "space-capers")
            progress.cases.set(pack->cases.front().caseId, CaseRecord{2, 1, false});
    }
    // The pack has two cases and one gets a record, hence "1 of 2 solved". A reset would rebuild
    // the whole list where one row is enough.
    run.registry->progress().restore(progress);
    EXPECT_EQ(roleOf(packs, 1, "solved").toString(), "1 of 2 solved");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(PacksScreenTest, TheInstallLogShowsItsNewest30LinesWhenTheTabIsMade) {
    // Every third entry is logged as failed. The newest comes first, so row 0 is entry 100 and row
    // 29 is 100 - 29 = 71.
    for (int i = 1; i <= 100; ++i) installer().log("entry " + std::to_string(i), i % 3 != 0);
    MyPacksViewModel mine;
    open(mine);
    QAbstractItemModel* log = mine.installLog();
    ASSERT_EQ(log->rowCount(), 30);
    EXPECT_EQ(roleOf(log, 0, "message").toString(), "entry 100");
    EXPECT_EQ(roleOf(log, 29, "message").toString(), "entry 71");
    EXPECT_TRUE(roleOf(log, 0, "ok").toBool());
    EXPECT_FALSE(roleOf(log, 1, "ok").toBool()) << "99 is a multiple of 3";
    EXPECT_EQ(roleOf(log, 0, "time").toString().size(), 16) << "yyyy-MM-dd HH:mm";
    EXPECT_FALSE(mine.logEmpty());
}

TEST_F(PacksScreenTest, RemovalAsksAboutTheStarsOnlyWhenThePackHasSome) {
    install("space-capers");
    MyPacksViewModel mine;
    open(mine);
    QSignalSpy toasts(&mine, &GrownUpViewModel::toastRequested);
    // One dialog model serves each question in turn, so this pointer stays valid while its title
    // and tick box change.
    QuestionDialogModel* question = mine.question();

    mine.removePack("space-capers");
    ASSERT_TRUE(question->open());
    EXPECT_EQ(question->title(), "Remove Space Capers?");
    EXPECT_FALSE(question->hasTickBox());
    // Cancelling leaves the pack installed, which lets the same removal be asked for again below.
    question->cancel();

    std::string firstCase;
    for (const auto& pack : run.registry->playablePacks().value()) {
        if (pack->manifest.packId == "space-capers") firstCase = pack->cases.front().caseId;
    }
    // A record for one of the pack's cases gives it stars, and that is what brings the tick box
    // into the next question.
    PlayerProgress progress;
    progress.cases.set(firstCase, CaseRecord{3, 1, false});
    run.registry->progress().restore(progress);

    mine.removePack("space-capers");
    ASSERT_TRUE(question->hasTickBox());
    EXPECT_EQ(question->tickLabel(), "Also erase my child's stars for this pack");
    question->setTicked(true);
    // With the box ticked, confirming leads to a second question before stars are erased.
    question->confirm();
    ASSERT_TRUE(question->open());
    EXPECT_EQ(question->title(), "Erase pack progress too?");
    EXPECT_EQ(question->cancelLabel(), "Keep progress");
    EXPECT_FALSE(question->ticked()) << "a new question starts unticked";
    // Cancelling here refuses the erasing, not the removal: the pack still goes once the queued
    // work runs, and the case record stays.
    question->cancel();
    run.tasks->runAll();

    EXPECT_EQ(column(mine.packs(), "packId"), QStringList{"quillmoor"});
    EXPECT_TRUE(run.registry->progress().value().cases.contains(firstCase)) << "stars kept";
    EXPECT_EQ(toastTexts(toasts), QStringList{"Space Capers removed."});
    EXPECT_EQ(roleOf(mine.installLog(), 0, "message").toString(),
              "Removed pack space-capers 1.2.0.") << "the log is read again";
}

TEST_F(PacksScreenTest, AddPackImportsOneFileAtATimeAndSaysHowItWent) {
    AddPackViewModel adding;
    open(adding);
    EXPECT_TRUE(adding.canImport());

    // The upper-case extension checks that a file is not refused over the case of its name. The
    // archive is signed with the development key, so it can pass the signature check.
    const auto pack = folder.write("Downloads/space-capers.ZIP",
                                   PackDraft::sample().archiveSignedWith(testing::developmentPrivateKey()));
    adding.importPackFile();
    EXPECT_TRUE(adding.busy());
    EXPECT_EQ(run.dialogs->requests().back().type.extension, "zip");
    adding.importPackFile();  // ignored while busy
    EXPECT_EQ(run.dialogs->requests().size(), 1u);
    run.dialogs->choose(pack);
    EXPECT_TRUE(adding.busy()) << "the file is read and checked off the UI thread";
    run.tasks->runAll();
    EXPECT_FALSE(adding.busy());
    EXPECT_EQ(adding.resultMessage(), u"Space Capers installed \u2014 2 cases."_qs);
    EXPECT_FALSE(adding.resultIsError());

    adding.importPackFile();
    EXPECT_TRUE(adding.resultMessage().isEmpty()) << "cleared while the next import runs";
    run.dialogs->choose(folder.path() / "Downloads" / "notes.json");
    // No queued work has run since the choice, so this file is turned down at once, before any
    // background reading.
    EXPECT_FALSE(adding.busy());
    EXPECT_TRUE(adding.resultIsError());
    EXPECT_TRUE(adding.resultMessage().endsWith(" Your installed packs were not changed."));

    adding.importPackFile();
    run.dialogs->cancel();
    EXPECT_FALSE(adding.busy());
    // Closing the dialog is not a failure: the earlier error was cleared when the import began,
    // and nothing replaces it.
    EXPECT_TRUE(adding.resultMessage().isEmpty());
}

// This registry is made without packsRoot, so there is nowhere to install to. The import call must
// then do nothing, not even open a dialog.
TEST(AddPackWithoutPacksFolder, CannotImport) {
    testing::TestRegistry run;
    AddPackViewModel adding;
    adding.useRegistry(*run.registry);
    EXPECT_FALSE(adding.canImport());
    adding.importPackFile();
    EXPECT_FALSE(run.dialogs->showing());
}

TEST_F(PacksScreenTest, DiscoverMarksTheInstalledListingsAndDownloadsEndWithTheirSentence) {
    DiscoverViewModel discover;
    open(discover);
    QAbstractItemModel* listings = discover.listings();
    ASSERT_EQ(listings->rowCount(), 5);
    EXPECT_EQ(roleOf(listings, 0, "line").toString(), u"Ages 6-10 \u2022 10 cases \u2022 26 MB"_qs);
    EXPECT_EQ(column(listings, "installed"), (QStringList{"false", "false", "false", "false", "false"}));

    // The catalogue was already open, so the first listing has to change its mark when the library
    // does.
    install("space-capers");
    EXPECT_EQ(column(listings, "installed"), (QStringList{"true", "false", "false", "false", "false"}));

    QSignalSpy toasts(&discover, &GrownUpViewModel::toastRequested);
    discover.download("seaside-secrets");
    // The answer comes straight from the call, with no tasks run. The toast's second argument
    // marks it as an error.
    ASSERT_EQ(toasts.count(), 1);
    EXPECT_TRUE(toasts.first().at(1).toBool());
    EXPECT_EQ(toasts.first().at(0).toString(),
              "Pack downloads are not available yet. If Brambleworks sent you a pack file, use "
              "Add Pack instead.");
}

}  // namespace
}  // namespace snoopwick
