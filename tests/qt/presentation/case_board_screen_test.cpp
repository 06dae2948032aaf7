/*
 * Checks the case board in two layers: first the view models in plain C++, then the real QML
 * screen in a window. The view model tests put progress JSON in an in-memory store, hand the
 * registry to the model and run the queued library build by hand, so the state before and after
 * the build can both be seen. From then on they read cards and rows through model roles, and spies
 * on the models' signals show how little is redrawn after a change. The layout test needs no
 * board, only widths. The screen tests find items by object name, click them, and end by requiring
 * that QML gave no warnings.
 */
#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QSignalSpy>
#include <functional>
#include <set>

#include "screens/case_board_view_model.h"
#include "screens/case_grid_layout.h"
#include "support/qml_harness.h"
#include "support/qt_wait.h"
#include "support/temp_dir.h"
#include "support/test_registry.h"

namespace snoopwick {

namespace {

// The built-in pack's first cases, in case order.
const char* const kCrown = "missing-museum-crown";
const char* const kPicnic = "park-picnic-puzzle";
const char* const kSock = "library-sock-mystery";

// Builds the JSON object that goes under "cases", with two best stars for each solved case. The
// count may be 0 to 3, as there are three ids to take from; 0 gives "{}", and 2 gives the crown
// and the picnic, four stars in all.
std::string solvedRecords(int count) {
    const char* const ids[] = {kCrown, kPicnic, kSock};
    std::string cases;
    // The comma goes before every record but the first, so the list has none at its end, which
    // JSON forbids.
    for (int i = 0; i < count; ++i)
        cases += std::string(i ? "," : "") + "\"" + ids[i] + R"(":{"bestStars":2,"timesSolved":1})";
    return "{" + cases + "}";
}

// A board over the built-in pack (or over an asset folder without it, where the library fails),
// with the stored progress given as JSON; the library builds when the test lets it.
struct Board {
    // The order of these members matters: the runner and the store below are taken from the
    // services, so the services must be built first. The model comes last and is therefore
    // destroyed first, while the registry it was given still exists.
    testing::TestRegistry services;
    std::shared_ptr<testing::QueuedTaskRunner> tasks = services.tasks;
    testing::InMemoryPreferenceStore& store = services.preferences;
    CaseBoardViewModel model;

    explicit Board(const std::string& progressJson = "{}",
                   const std::filesystem::path& assets = SNOOPWICK_SOURCE_DIR)
        : services({.assets = assets}) {
        // The progress is stored before the model gets the registry, so the model starts from it
        // and not from an empty store.
        store.setString("progress_v1", progressJson);
        model.useRegistry(*services.registry);
    }

    // What a card shows, by its role.
    QVariant card(int row, CaseCardsModel::Role role) {
        return model.cards()->data(model.cards()->index(row), role);
    }
    // Gives -1 when no card has the id, which is also the answer while the library is still
    // loading and there are no cards.
    int rowOf(const char* caseId) {
        for (int row = 0; row < model.cards()->rowCount(); ++row)
            if (card(row, CaseCardsModel::CaseIdRole) == QString::fromLatin1(caseId)) return row;
        return -1;
    }
    QVariant cardOf(const char* caseId, CaseCardsModel::Role role) {
        return card(rowOf(caseId), role);
    }
    QVariant row(int row, CaseBoardRows::Role role) {
        return model.rows()->data(model.rows()->index(row), role);
    }
};

}  // namespace

TEST(CaseBoard, ShowsTheDetectiveAndEveryCaseOfTheBuiltInPackOnceTheLibraryIsReady) {
    Board board(R"({"schema":2,"nickname":"Sam Lee","cases":)" + solvedRecords(2) +
                R"(,"badges":["quillmoor"],"favourites":["park-picnic-puzzle"]})");
    // The build is still waiting in the queue here, so the model must report loading and have no
    // cards.
    EXPECT_EQ(board.model.status(), CaseBoardViewModel::Status::Loading);
    EXPECT_EQ(board.model.cards()->rowCount(), 0);

    board.tasks->runAll();
    EXPECT_EQ(board.model.status(), CaseBoardViewModel::Status::Ready);
    EXPECT_EQ(board.model.title(), QStringLiteral("Detective Sam Lee"));
    // Two solved cases with two best stars each make the four stars.
    EXPECT_EQ(board.model.statsLine(), QStringLiteral("⭐ 4   🗂️ 2 solved"));
    EXPECT_EQ(board.model.statsAnnouncement(), QStringLiteral("4 stars earned"));
    EXPECT_EQ(board.model.wornEmoji(), QStringLiteral("🕵️🔍"));

    ASSERT_EQ(board.model.cards()->rowCount(), 10);
    EXPECT_EQ(board.card(0, CaseCardsModel::CaseIdRole), QString::fromLatin1(kCrown));
    // Numbers shown to the player count from 1 while rows count from 0, so the picnic in the
    // second row is announced as "Case 2".
    EXPECT_EQ(board.card(0, CaseCardsModel::NumberRole), 1);
    EXPECT_EQ(board.card(0, CaseCardsModel::LocationRole), QStringLiteral("Quillmoor Museum"));
    EXPECT_EQ(board.card(0, CaseCardsModel::RewardStarsRole), 3);
    EXPECT_FALSE(board.card(0, CaseCardsModel::PictureRole).toString().isEmpty());
    EXPECT_EQ(board.cardOf(kPicnic, CaseCardsModel::SolvedRole), true);
    EXPECT_EQ(board.cardOf(kPicnic, CaseCardsModel::FavouriteRole), true);
    EXPECT_EQ(board.cardOf(kPicnic, CaseCardsModel::BestStarsRole), 2);
    EXPECT_EQ(board.cardOf(kPicnic, CaseCardsModel::AccessibleNameRole).toString(),
              QStringLiteral("Case 2: ") +
                  board.cardOf(kPicnic, CaseCardsModel::TitleRole).toString() + ", solved");
    EXPECT_EQ(board.cardOf(kSock, CaseCardsModel::SolvedRole), false);
    EXPECT_EQ(board.cardOf(kSock, CaseCardsModel::BestStarsRole), 0);

    // One column until the screen says otherwise: the heading, the pack, ten rows of one card.
    ASSERT_EQ(board.model.rows()->rowCount(), 12);
    EXPECT_EQ(board.row(0, CaseBoardRows::KindRole), CaseBoardRows::Heading);
    EXPECT_EQ(board.row(1, CaseBoardRows::KindRole), CaseBoardRows::Pack);
    EXPECT_EQ(board.row(1, CaseBoardRows::PackTitleRole), QStringLiteral("Mysteries of Quillmoor"));
    EXPECT_EQ(board.row(1, CaseBoardRows::SolvedLineRole), QStringLiteral("2 / 10 solved"));
    EXPECT_EQ(board.row(1, CaseBoardRows::BadgeEarnedRole), true);
    // Three columns put ten cards into rows of 3, 3, 3 and 1. With the heading and the pack header
    // that makes six rows, and the last one, row 5, starts at card 9 and holds a single card.
    board.model.setColumns(3);
    ASSERT_EQ(board.model.rows()->rowCount(), 6);
    EXPECT_EQ(board.row(5, CaseBoardRows::KindRole), CaseBoardRows::Cards);
    EXPECT_EQ(board.row(5, CaseBoardRows::FirstCardRole), 9);
    EXPECT_EQ(board.row(5, CaseBoardRows::CardCountRole), 1);
}

TEST(CaseBoard, WithoutANicknameTheTitleIsTheGameName) {
    Board board(R"({"schema":2,"nickname":""})");
    // The queued build is never run here: the title depends on the progress alone and must be
    // right while the library loads.
    EXPECT_EQ(board.model.title(), QStringLiteral("Snoopwick"));
}

TEST(CaseBoard, RandomMysteryUnlocksAtThreeSolvedCases) {
    // The hint counts down from three: with one case solved, 3 - 1 = 2 are still to go. At three
    // the lock opens and the hint is empty.
    const struct {
        int solved;
        const char* hint;
    } cases[] = {{0, "Solve 3 more to unlock Random Mystery"},
                 {1, "Solve 2 more to unlock Random Mystery"},
                 {2, "Solve 1 more to unlock Random Mystery"},
                 {3, ""}};
    for (const auto& c : cases) {
        Board board(R"({"schema":2,"cases":)" + solvedRecords(c.solved) + "}");
        EXPECT_EQ(board.model.randomUnlocked(), c.solved == 3) << c.solved;
        EXPECT_EQ(board.model.randomHint(), QString::fromUtf8(c.hint)) << c.solved;
    }
}

TEST(CaseBoard, RandomMysteryPicksOnlyUnsolvedCasesAndAnyCaseOnceAllAreSolved) {
    Board some(R"({"schema":2,"cases":)" + solvedRecords(3) + "}");
    EXPECT_TRUE(some.model.pickRandomCase().isEmpty())
        << "nothing to pick before the library is ready";
    some.tasks->runAll();
    const std::set<QString> solved = {kCrown, kPicnic, kSock};
    std::set<QString> picked;
    // With seven unsolved cases drawn evenly, the chance that 200 draws miss one of them is about
    // 7 × (6/7)^200, far below one in a billion, so the count below does not fail by bad luck.
    for (int i = 0; i < 200; ++i) picked.insert(some.model.pickRandomCase());
    for (const QString& caseId : solved)
        EXPECT_EQ(picked.count(caseId), 0u) << caseId.toStdString();
    EXPECT_EQ(picked.size(), 7u) << "every unsolved case can come up";

    // The ids come from the first board's cards, so this covers the whole pack whatever it holds.
    // The text stays open after "cases":{ and the two braces added at the end close it; a last
    // character of '{' means that no record has been written yet and no comma is due.
    std::string all = R"({"schema":2,"cases":{)";
    for (int row = 0; row < some.model.cards()->rowCount(); ++row) {
        if (all.back() != '{') all += ",";
        all += "\"" + some.card(row, CaseCardsModel::CaseIdRole).toString().toStdString() +
               R"(":{"bestStars":1,"timesSolved":1})";
    }
    Board everything(all + "}}");
    everything.tasks->runAll();
    EXPECT_FALSE(everything.model.pickRandomCase().isEmpty());
}

TEST(CaseBoard, AFavouriteChangesTheRowOfItsCardAloneAndAFailedWriteIsNoError) {
    Board board;
    board.tasks->runAll();
    // Regrouping into three columns changes the rows, so it is done before the spies start
    // counting.
    board.model.setColumns(3);
    QSignalSpy changedCards(board.model.cards(), &QAbstractItemModel::dataChanged);
    QSignalSpy changedRows(board.model.rows(), &QAbstractItemModel::dataChanged);
    QSignalSpy resetCards(board.model.cards(), &QAbstractItemModel::modelReset);
    QSignalSpy resetRows(board.model.rows(), &QAbstractItemModel::modelReset);

    board.model.toggleFavourite(QString::fromLatin1(kSock));
    ASSERT_EQ(changedCards.size(), 1);
    // The signal carries the first and the last changed index; both on the same row means that one
    // card alone was announced.
    const auto topLeft = changedCards[0][0].value<QModelIndex>();
    const auto bottomRight = changedCards[0][1].value<QModelIndex>();
    EXPECT_EQ(topLeft.row(), board.rowOf(kSock));
    EXPECT_EQ(bottomRight.row(), topLeft.row());
    EXPECT_EQ(board.cardOf(kSock, CaseCardsModel::FavouriteRole), true);
    // The board began with empty progress, so the id can be in the stored text only because the
    // favourite was written.
    EXPECT_NE(board.store.getString("progress_v1").value_or("").find(kSock), std::string::npos);

    // The second toggle takes the heart off again. With writes failing, the change must still show
    // on the card and be announced, which brings the count of card changes to two.
    board.store.failWrites = true;
    board.model.toggleFavourite(QString::fromLatin1(kSock));
    EXPECT_EQ(board.cardOf(kSock, CaseCardsModel::FavouriteRole), false);
    EXPECT_EQ(changedCards.size(), 2);
    EXPECT_EQ(changedRows.size(), 0) << "a heart changes no pack header";
    // A reset would make a view rebuild its items, so a single heart must not cause one.
    EXPECT_EQ(resetCards.size() + resetRows.size(), 0);
}

TEST(CaseBoard, ASolvedCaseChangesItsCardAndItsPackHeader) {
    Board board;
    board.tasks->runAll();
    QSignalSpy changedCards(board.model.cards(), &QAbstractItemModel::dataChanged);
    QSignalSpy changedRows(board.model.rows(), &QAbstractItemModel::dataChanged);

    // Works on a copy and puts it back whole, so the models hear of one change of progress, not of
    // a series of edits.
    PlayerProgress solved = board.services.registry->progress().value();
    solved.cases.set(kCrown, CaseRecord{3, 1, false});
    board.services.registry->progress().restore(solved);
    ASSERT_EQ(changedCards.size(), 1);
    EXPECT_EQ(changedCards[0][0].value<QModelIndex>().row(), board.rowOf(kCrown));
    ASSERT_EQ(changedRows.size(), 1);
    // Row 0 is the heading and row 1 the pack header, whose solved count goes from 0 to 1. The
    // rows of cards are not announced, since the card model reports its own change.
    EXPECT_EQ(changedRows[0][0].value<QModelIndex>().row(), 1);
    EXPECT_EQ(board.row(1, CaseBoardRows::SolvedLineRole), QStringLiteral("1 / 10 solved"));
}

TEST(CaseBoard, ALibraryThatFailsShowsTheFailureAndTryAgainBuildsAgain) {
    // Declared before the board so that the empty folder outlives it; with no pack inside, the
    // build has nothing to load.
    testing::TempDir noContent;
    Board board("{}", noContent.path());
    board.tasks->runAll();
    EXPECT_EQ(board.model.status(), CaseBoardViewModel::Status::Failed);
    EXPECT_EQ(board.model.cards()->rowCount(), 0);

    // Trying again only queues a new build. It fails like the first, as the folder is still empty.
    board.model.reload();
    EXPECT_EQ(board.tasks->pending(), 1u);
    board.tasks->runAll();
    EXPECT_EQ(board.model.status(), CaseBoardViewModel::Status::Failed);
}

TEST(CaseBoard, CardsAreSizedByTheColumnsOfTheWidthAvailable) {
    // The widths sit on both sides of the steps at 520 and 820, and the last shows the grid
    // stopping at 1100. Gaps of 16 come off before the width is shared: (520 - 16) / 2 = 252 and
    // (1100 - 2 × 16) / 3 = 356. Height is width / 1.45 in one column and width / 1.1 in two or
    // three.
    const struct {
        qreal available;
        int columns;
        qreal gridWidth;
        qreal cardWidth;
        qreal cardHeight;
    } cases[] = {{519, 1, 519, 519, 519 / 1.45},
                 {520, 2, 520, 252, 252 / 1.1},
                 {819, 2, 819, 401.5, 401.5 / 1.1},
                 {820, 3, 820, 262.666666, 262.666666 / 1.1},
                 {1600, 3, 1100, 356, 356 / 1.1}};
    for (const auto& c : cases) {
        CaseGridLayout layout;
        layout.setAvailableWidth(c.available);
        EXPECT_EQ(layout.columns(), c.columns) << c.available;
        EXPECT_DOUBLE_EQ(layout.gridWidth(), c.gridWidth) << c.available;
        // A tolerance is needed because the table cuts 262.666… short after six decimals.
        EXPECT_NEAR(layout.cardWidth(), c.cardWidth, 1e-3) << c.available;
        EXPECT_NEAR(layout.cardHeight(), c.cardHeight, 1e-3) << c.available;
    }
}

TEST(CaseBoardScreen, TheHeartOnACardTogglesTheFavouriteAndACardOpensItsCaseWithTheMotionSetting) {
    testing::QmlHarness harness;
    // The briefing is a bare item with only a caseId, enough to show which case was opened without
    // loading the real briefing screen.
    QQuickItem* screen = harness.load(R"(
import QtQuick
import Snoopwick
AppNavigation {
    id: nav
    width: 1280; height: 800
    initialItem: CaseBoardScreen {
        navigation: nav
        briefingScreen: Component { Item { property string caseId } }
    }
})");
    ASSERT_NE(screen, nullptr);
    QQuickItem* heart = nullptr;
    // Finding the heart is not enough: it must be visible and have a width before a click can land
    // on it. The null check comes first, so the later calls never use a missing item.
    ASSERT_TRUE(testing::waitUntil([&] {
        return (heart = testing::findItem(screen, QStringLiteral("favourite-") + kCrown)) !=
                   nullptr &&
               heart->isVisible() && heart->width() > 0;
    }));
    const QStringList announced = harness.accessibleNames();
    for (const char* label : {"0 stars earned", "My badges and rewards", "Grown-ups only",
                              "Add to favourites", "0 of 3 stars", "Pick a mystery!"})
        EXPECT_TRUE(announced.contains(QString::fromUtf8(label))) << label;

    harness.click(heart);
    EXPECT_TRUE(harness.registry().progress().value().favourites.contains(kCrown));
    EXPECT_TRUE(testing::waitUntil(
        [&] { return harness.accessibleNames().contains("Remove from favourites"); }));

    // Reduce motion is read when the case opens: the briefing is there at once, without sliding.
    GameSettings still = harness.registry().settings().value();
    still.reduceMotion = true;
    harness.registry().settings().update(still);
    harness.click(testing::findItem(screen, QStringLiteral("case-card-") + kCrown));
    // Read straight after the click, without waiting: a depth of 2 is the board with the briefing
    // on top of it.
    EXPECT_EQ(QQmlProperty::read(screen, "depth").toInt(), 2);
    EXPECT_FALSE(QQmlProperty::read(screen, "busy").toBool()) << "no transition runs";
    QObject* briefing = QQmlProperty::read(screen, "currentItem").value<QObject*>();
    ASSERT_NE(briefing, nullptr);
    EXPECT_EQ(briefing->property("caseId").toString(), QString::fromLatin1(kCrown));
    // A broken binding in QML only logs a warning and the screen carries on, so the warnings have
    // to be checked for such a fault to fail the test.
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

TEST(CaseBoardScreen, OnlyTheCardsNearTheScreenExistAndTheHeadingStaysOnTopOfThemWhenTheWidthChanges) {
    testing::QmlHarness harness;
    harness.window().resize(400, 500);
    QQuickItem* screen = harness.load(R"(
import QtQuick
import Snoopwick
CaseBoardScreen { width: 400; height: 500 })");
    ASSERT_NE(screen, nullptr);
    // Walks the tree of visual items and counts the visible cards. The walk is held in a
    // std::function because a lambda cannot call itself by name otherwise.
    const auto cardsMade = [&] {
        int made = 0;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName().startsWith(QStringLiteral("case-card-")) && item->isVisible())
                ++made;
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(screen);
        return made;
    };
    ASSERT_TRUE(testing::waitUntil([&] { return cardsMade() > 0; }));
    EXPECT_LT(cardsMade(), 10) << "one column of ten cards, of which a few fit near the screen";

    // The first row of cards begins below the heading, not behind it.
    const auto cardsBelowHeading = [&] {
        // Both items are looked up on each call, and a missing one counts as a failure. The top
        // edge of the cards is compared with the bottom edge of the heading in scene coordinates,
        // since the two may have different parents.
        QQuickItem* title = testing::findItem(screen, QStringLiteral("board-heading"));
        QQuickItem* cards = testing::findItem(screen, QStringLiteral("pack-grid-quillmoor"));
        return title && cards &&
               cards->mapToScene({0, 0}).y() >= title->mapToScene({0, title->height()}).y();
    };
    EXPECT_TRUE(cardsBelowHeading());

    QQuickItem* heading = testing::findItem(screen, QStringLiteral("board-heading"));
    ASSERT_NE(heading, nullptr);
    const qreal top = heading->mapToScene({0, 0}).y();
    // The screen was given a fixed width, so resizing the window alone would not widen it; both
    // are set.
    screen->setWidth(1000);
    harness.window().resize(1000, 500);
    ASSERT_TRUE(testing::waitUntil([&] {
        QQuickItem* grid = testing::findItem(screen, QStringLiteral("pack-grid-quillmoor"));
        return grid && grid->property("columns").toInt() == 3;
    }));
    // Looked up again rather than reusing the earlier pointer, because the view may have replaced
    // its items when the rows were regrouped.
    heading = testing::findItem(screen, QStringLiteral("board-heading"));
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->mapToScene({0, 0}).y(), top, 1.0) << "the heading is still on top";
    EXPECT_TRUE(cardsBelowHeading());
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

}  // namespace snoopwick
