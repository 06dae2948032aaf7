#include <gtest/gtest.h>

#include <QQmlProperty>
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

std::string solvedRecords(int count) {
    const char* const ids[] = {kCrown, kPicnic, kSock};
    std::string cases;
    for (int i = 0; i < count; ++i)
        cases += std::string(i ? "," : "") + "\"" + ids[i] + R"(":{"bestStars":2,"timesSolved":1})";
    return "{" + cases + "}";
}

// A board over the built-in pack (or over an asset folder without it, where the library fails),
// with the stored progress given as JSON; the library builds when the test lets it.
struct Board {
    testing::TestRegistry services;
    std::shared_ptr<testing::QueuedTaskRunner> tasks = services.tasks;
    testing::InMemoryPreferenceStore& store = services.preferences;
    CaseBoardViewModel model;

    explicit Board(const std::string& progressJson = "{}",
                   const std::filesystem::path& assets = SNOOPWICK_SOURCE_DIR)
        : services({.assets = assets}) {
        store.setString("progress_v1", progressJson);
        model.useRegistry(*services.registry);
    }

    QVariantMap caseState(const char* caseId) const { return model.caseStates()[caseId].toMap(); }
    QVariantMap packState() const {
        return model.packStates()[QStringLiteral("quillmoor")].toMap();
    }
};

}  // namespace

TEST(CaseBoard, ShowsTheDetectiveAndEveryCaseOfTheBuiltInPackOnceTheLibraryIsReady) {
    Board board(R"({"schema":2,"nickname":"Sam Lee","cases":)" + solvedRecords(2) +
                R"(,"badges":["quillmoor"],"favourites":["park-picnic-puzzle"]})");
    EXPECT_EQ(board.model.status(), QStringLiteral("loading"));
    EXPECT_TRUE(board.model.sections().isEmpty());

    board.tasks->runAll();
    EXPECT_EQ(board.model.status(), QStringLiteral("ready"));
    EXPECT_EQ(board.model.title(), QStringLiteral("Detective Sam Lee"));
    EXPECT_EQ(board.model.statsLine(), QStringLiteral("⭐ 4   🗂️ 2 solved"));
    EXPECT_EQ(board.model.statsAnnouncement(), QStringLiteral("4 stars earned"));
    EXPECT_EQ(board.model.wornEmoji(), QStringLiteral("🕵️🔍"));

    ASSERT_EQ(board.model.sections().size(), 1);
    const QVariantMap section = board.model.sections().first().toMap();
    EXPECT_EQ(section[QStringLiteral("title")], QStringLiteral("Mysteries of Quillmoor"));
    const QVariantList cases = section[QStringLiteral("cases")].toList();
    ASSERT_EQ(cases.size(), 10);
    const QVariantMap first = cases.first().toMap();
    EXPECT_EQ(first[QStringLiteral("caseId")], QString::fromLatin1(kCrown));
    EXPECT_EQ(first[QStringLiteral("number")], 1);
    EXPECT_EQ(first[QStringLiteral("location")], QStringLiteral("Quillmoor Museum"));
    EXPECT_EQ(first[QStringLiteral("rewardStars")], 3);
    EXPECT_FALSE(first[QStringLiteral("picture")].toString().isEmpty());

    EXPECT_EQ(board.packState()[QStringLiteral("solvedLine")], QStringLiteral("2 / 10 solved"));
    EXPECT_EQ(board.packState()[QStringLiteral("badgeEarned")], true);
    EXPECT_EQ(board.caseState(kPicnic)[QStringLiteral("solved")], true);
    EXPECT_EQ(board.caseState(kPicnic)[QStringLiteral("favourite")], true);
    EXPECT_EQ(board.caseState(kPicnic)[QStringLiteral("bestStars")], 2);
    EXPECT_EQ(board.caseState(kSock)[QStringLiteral("solved")], false);
    EXPECT_EQ(board.caseState(kSock)[QStringLiteral("bestStars")], 0);
}

TEST(CaseBoard, WithoutANicknameTheTitleIsTheGameName) {
    Board board(R"({"schema":2,"nickname":""})");
    EXPECT_EQ(board.model.title(), QStringLiteral("Snoopwick"));
}

TEST(CaseBoard, RandomMysteryUnlocksAtThreeSolvedCases) {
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
        if (c.solved < 3)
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
    for (int i = 0; i < 200; ++i) picked.insert(some.model.pickRandomCase());
    for (const QString& caseId : solved)
        EXPECT_EQ(picked.count(caseId), 0u) << caseId.toStdString();
    EXPECT_EQ(picked.size(), 7u) << "every unsolved case can come up";

    std::string all = R"({"schema":2,"cases":{)";
    for (const QVariant& entry :
         some.model.sections().first().toMap()[QStringLiteral("cases")].toList()) {
        if (all.back() != '{') all += ",";
        all += "\"" + entry.toMap()[QStringLiteral("caseId")].toString().toStdString() +
               R"(":{"bestStars":1,"timesSolved":1})";
    }
    Board everything(all + "}}");
    everything.tasks->runAll();
    EXPECT_FALSE(everything.model.pickRandomCase().isEmpty());
}

TEST(CaseBoard, AFavouriteTogglesWithoutRebuildingTheCardsAndAFailedWriteIsNoError) {
    Board board;
    board.tasks->runAll();
    int rebuilt = 0;
    QObject::connect(&board.model, &CaseBoardViewModel::libraryChanged, [&] { ++rebuilt; });

    board.model.toggleFavourite(QString::fromLatin1(kSock));
    EXPECT_EQ(board.caseState(kSock)[QStringLiteral("favourite")], true);
    EXPECT_NE(board.store.getString("progress_v1").value_or("").find(kSock), std::string::npos);

    board.store.failWrites = true;
    board.model.toggleFavourite(QString::fromLatin1(kSock));
    EXPECT_EQ(board.caseState(kSock)[QStringLiteral("favourite")], false);
    EXPECT_EQ(rebuilt, 0);
}

TEST(CaseBoard, ALibraryThatFailsShowsTheFailureAndTryAgainBuildsAgain) {
    testing::TempDir noContent;
    Board board("{}", noContent.path());
    board.tasks->runAll();
    EXPECT_EQ(board.model.status(), QStringLiteral("failed"));
    EXPECT_TRUE(board.model.sections().isEmpty());

    board.model.reload();
    EXPECT_EQ(board.tasks->pending(), 1u);
    board.tasks->runAll();
    EXPECT_EQ(board.model.status(), QStringLiteral("failed"));
}

TEST(CaseBoard, CardsAreSizedByTheColumnsOfTheWidthAvailable) {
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
        EXPECT_NEAR(layout.cardWidth(), c.cardWidth, 1e-3) << c.available;
        EXPECT_NEAR(layout.cardHeight(), c.cardHeight, 1e-3) << c.available;
    }
}

TEST(CaseBoardScreen, TheHeartOnACardTogglesTheFavouriteAndACardOpensItsCaseWithTheMotionSetting) {
    testing::QmlHarness harness;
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
    EXPECT_EQ(QQmlProperty::read(screen, "depth").toInt(), 2);
    EXPECT_FALSE(QQmlProperty::read(screen, "busy").toBool()) << "no transition runs";
    QObject* briefing = QQmlProperty::read(screen, "currentItem").value<QObject*>();
    ASSERT_NE(briefing, nullptr);
    EXPECT_EQ(briefing->property("caseId").toString(), QString::fromLatin1(kCrown));
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

}  // namespace snoopwick
