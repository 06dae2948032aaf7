#include <gtest/gtest.h>

#include <QQmlProperty>

#include "support/qml_harness.h"
#include "support/qt_wait.h"

namespace snoopwick {

namespace {

// The board and the case's screens as the game puts them together, with a stand-in for the puzzle
// page that the test closes with a result.
constexpr const char* kGame = R"(
import QtQuick
import Snoopwick
AppNavigation {
    id: nav
    width: 1280; height: 800
    initialItem: CaseBoardScreen {
        navigation: nav
        briefingScreen: Component {
            BriefingScreen {
                investigationScreen: Component {
                    InvestigationScreen {
                        puzzleScreen: Component {
                            Item {
                                objectName: "stand-in-puzzle"
                                property var caseInPlay
                                property int puzzleIndex
                            }
                        }
                    }
                }
            }
        }
    }
    function collectClue(hints) { closePage({ hintsUsed: hints }) }
})";

constexpr const char* kCrownAnswer = "A magpie flew in through the window and took it to her nest.";

struct Game {
    testing::QmlHarness harness;
    QQuickItem* navigation = nullptr;

    Game() {
        GameSettings still = harness.registry().settings().value();
        still.reduceMotion = true;
        harness.registry().settings().update(still);
        navigation = harness.load(kGame);
    }

    QQuickItem* shown(const QString& key) {
        QQuickItem* item = nullptr;
        const bool found = testing::waitUntil([&] {
            item = testing::findItem(navigation, key);
            return item && item->isVisible() && item->width() > 0;
        });
        EXPECT_TRUE(found) << key.toStdString();
        return found ? item : nullptr;
    }
    // Clicks the item where it is drawn: what just appeared is laid out at the next frame, so the
    // click waits until the item stands still.
    void click(const QString& key) {
        QQuickItem* item = shown(key);
        if (!item) return;
        QRectF last;
        testing::waitUntil([&] {
            const QRectF now = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const bool still = now == last;
            std::cerr << key.toStdString() << " " << now.x() << "," << now.y() << " " << now.width() << "x" << now.height() << "\n";
            last = now;
            return still;
        });
        harness.click(item);
        std::cerr << "after click " << key.toStdString() << " searched=" << item->property("searched").toBool() << " pressed-handlers\n";
        dump(harness.window().contentItem(), item->mapToScene(QPointF(item->width()/2, item->height()/2)), 0);
    }
    static void dump(QQuickItem* it, QPointF p, int depth) {
        if (!it->isVisible()) return;
        const QPointF local = it->mapFromScene(p);
        if (it->contains(local) && it->acceptedMouseButtons()) std::cerr << std::string(depth, ' ') << it->metaObject()->className() << " " << it->objectName().toStdString() << "\n";
        for (QQuickItem* c : it->childItems()) dump(c, p, depth + 1);
    }
    int depth() const { return QQmlProperty::read(navigation, "depth").toInt(); }
    QQuickItem* current() const {
        return qobject_cast<QQuickItem*>(QQmlProperty::read(navigation, "currentItem").value<QObject*>());
    }
    QString textOf(const QString& key) { return shown(key)->property("text").toString(); }
};

}  // namespace

TEST(CasePlayScreens, ACaseGoesFromTheBoardThroughItsScreensBackToTheBoardWithItsStars) {
    Game game;
    ASSERT_NE(game.navigation, nullptr);
    game.click(QStringLiteral("case-card-missing-museum-crown"));
    ASSERT_EQ(game.depth(), 2);
    EXPECT_EQ(game.textOf(QStringLiteral("briefing-title")), QStringLiteral("The Missing Museum Crown"));
    EXPECT_TRUE(game.harness.settle());
    for (const char* label : {"Scene: Quillmoor Museum", "Read aloud", "Start investigating!"})
        EXPECT_TRUE(game.harness.accessibleNames().contains(QString::fromUtf8(label))) << label;

    // The investigation takes the briefing's place.
    game.click(QStringLiteral("briefing-start"));
    ASSERT_TRUE(testing::waitUntil([&] { return testing::findItem(game.current(), "hotspot-1"); }));
    EXPECT_EQ(game.depth(), 2);
    EXPECT_EQ(testing::findItem(game.navigation, "briefing-start"), nullptr);
    EXPECT_EQ(game.textOf(QStringLiteral("notebook-clues")), QStringLiteral("Clues found (0 of 3)"));
    EXPECT_NE(testing::findItem(game.navigation, "investigation-side-by-side"), nullptr);

    for (int spot = 1; spot <= 3; ++spot) game.click(QStringLiteral("hotspot-%1").arg(spot));
    EXPECT_TRUE(testing::waitUntil([&] {
        return game.harness.accessibleNames().contains("Step 1, Search the scene, done");
    }));
    game.click(QStringLiteral("step-2-button"));
    ASSERT_EQ(game.depth(), 3);
    EXPECT_EQ(game.current()->property("puzzleIndex").toInt(), 0);
    QMetaObject::invokeMethod(game.navigation, "collectClue", Q_ARG(QVariant, 1));
    ASSERT_EQ(game.depth(), 2);
    EXPECT_EQ(game.textOf(QStringLiteral("notebook-clues")), QStringLiteral("Clues found (3 of 3)"));

    game.click(QStringLiteral("step-3-button"));
    ASSERT_EQ(game.depth(), 3);
    EXPECT_EQ(testing::findItem(game.navigation, "answer-1"), nullptr);
    for (int card = 1; card <= 3; ++card) {
        game.click(QStringLiteral("clue-card-%1").arg(card));
        QQuickItem* c = testing::findItem(game.navigation, QStringLiteral("clue-card-%1").arg(card));
        std::cerr << "card " << card << " pinned " << c->property("pinned").toBool() << " at " << c->mapToScene(QPointF(0,0)).x() << "," << c->mapToScene(QPointF(0,0)).y() << " size " << c->width() << "x" << c->height() << " enabled " << c->isEnabled() << "\n";
    }
    std::cerr << game.harness.accessibleNames().join("|").toStdString() << "\n";
    int right = 0;
    for (int answer = 1; answer <= 2; ++answer)
        if (game.textOf(QStringLiteral("answer-%1").arg(answer)).endsWith(kCrownAnswer)) right = answer;
    ASSERT_NE(right, 0);
    game.click(QStringLiteral("answer-%1").arg(right));
    // One hint and no sparkle: two stars of three.
    EXPECT_EQ(game.textOf(QStringLiteral("reveal-stars")), QStringLiteral("2 of 3 stars"));
    EXPECT_FALSE(testing::findItem(game.navigation, "reveal-badge")->isVisible());

    game.click(QStringLiteral("reveal-back"));
    EXPECT_TRUE(testing::waitUntil([&] { return game.depth() == 1; }));
    EXPECT_TRUE(testing::waitUntil([&] {
        return game.harness.accessibleNames().contains("Case 1: The Missing Museum Crown, solved");
    })) << "the board shows the solve at once";
    EXPECT_TRUE(game.harness.accessibleNames().contains("2 stars earned"));
    EXPECT_TRUE(game.harness.warnings().isEmpty()) << game.harness.warnings().join('\n').toStdString();
}

TEST(CasePlayScreens, BackFromTheInvestigationLeadsToTheBoard) {
    Game game;
    ASSERT_NE(game.navigation, nullptr);
    game.click(QStringLiteral("case-card-park-picnic-puzzle"));
    game.click(QStringLiteral("briefing-start"));
    ASSERT_TRUE(testing::waitUntil([&] { return testing::findItem(game.current(), "hotspot-1"); }));
    game.click(QStringLiteral("top-bar-back"));
    EXPECT_TRUE(testing::waitUntil([&] { return game.depth() == 1; }));
    EXPECT_TRUE(game.harness.warnings().isEmpty()) << game.harness.warnings().join('\n').toStdString();
}

}  // namespace snoopwick
