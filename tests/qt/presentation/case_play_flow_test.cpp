/*
 * Plays whole cases through the game's own navigation by clicking named items, and checks the page
 * depth, texts, speech and accessible names after each step. A Game loads the QML below with
 * motion reduced and waits for items to be laid out before it reads or clicks them. The steps
 * depend on one another: the scene's spots open the puzzle, the puzzle's clues open the evidence
 * board, and the pinned clues bring up the answers. The stars shown at the end follow from the
 * hint and the missed sparkle earlier in the same run.
 */
#include <gtest/gtest.h>

#include <QQmlProperty>

#include <algorithm>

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
                investigationScreen: investigation
            }
        }
    }
    // Declared here, where it outlives the briefing that it replaces.
    property Component investigation: Component {
        InvestigationScreen {
            puzzleScreen: Component {
                Item {
                    objectName: "stand-in-puzzle"
                    property puzzleOpening opening
                }
            }
        }
    }
    function collectClue(hints) { closePage({ hintsUsed: hints }) }
})";

// Compared with endsWith, because an answer's text can carry a marker before the sentence.
constexpr const char* kCrownAnswer = "A magpie flew in through the window and took it to her nest.";

// A constructor cannot use ASSERT macros, so each test checks navigation for null itself before it
// clicks.
struct Game {
    testing::QmlHarness harness;
    QQuickItem* navigation = nullptr;

    // The setting is changed before the load, so that the pages are created with motion already
    // reduced. The other settings keep their values.
    Game() {
        GameSettings still = harness.registry().settings().value();
        still.reduceMotion = true;
        harness.registry().settings().update(still);
        navigation = harness.load(kGame);
    }

    // Polls until the item exists, is visible and has a width, since a page is created and laid
    // out over several turns of the event loop. On a timeout it records a failure that names the
    // key and returns null, but the test goes on.
    QQuickItem* shown(const QString& key) {
        QQuickItem* item = nullptr;
        // Each poll looks the item up anew, so the pointer never comes from a page that was
        // replaced in the meantime.
        const bool found = testing::waitUntil([&] {
            item = testing::findItem(navigation, key);
            return item && item->isVisible() && item->width() > 0;
        });
        EXPECT_TRUE(found) << key.toStdString();
        return found ? item : nullptr;
    }
    // Clicks the item where it is drawn: what just appeared is laid out when a frame is drawn,
    // so the click waits for one, lets the item take the focus (which scrolls its page to it)
    // and waits for the next.
    void click(const QString& key) {
        QQuickItem* item = shown(key);
        // shown() has already recorded the failure.
        if (!item) return;
        harness.settle();
        item->forceActiveFocus();
        harness.settle();
        harness.click(item);
    }
    // The board alone is 1, the briefing or the investigation makes it 2, and a puzzle or the
    // evidence board 3.
    int depth() const { return QQmlProperty::read(navigation, "depth").toInt(); }
    // The page on top. A search from here, rather than from navigation, leaves out items of the
    // pages below it.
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
    // Waits for the first spot on the top page, because depth() cannot tell the two pages apart:
    // it is 2 before and after the replacement.
    ASSERT_TRUE(testing::waitUntil([&] { return testing::findItem(game.current(), "hotspot-1"); }));
    EXPECT_EQ(game.depth(), 2);
    EXPECT_EQ(testing::findItem(game.navigation, "briefing-start"), nullptr);
    EXPECT_EQ(game.textOf(QStringLiteral("notebook-clues")), QStringLiteral("Clues found (0 of 4)"));
    EXPECT_NE(testing::findItem(game.navigation, "investigation-side-by-side"), nullptr);
    // Its task is told once it is shown, after the briefing's reading (emoji are not read out).
    EXPECT_TRUE(testing::waitUntil([&] {
        // The list is tested for being empty first, since back() needs an element.
        return !game.harness.spoken().empty() &&
               game.harness.spoken().back() == "Tap the spots to search the Quillmoor Museum.";
    }));
    EXPECT_TRUE(game.harness.spoken().front().starts_with("The Missing Museum Crown. "));

    // Every spot but the sparkle, so that the stars tell that it was missed.
    for (int spot = 1;; ++spot) {
        // Spots are numbered from 1 without gaps, so the first number not found ends the loop. A
        // plain findItem is used because shown() would report that end as a failure.
        QQuickItem* item = testing::findItem(game.current(), QStringLiteral("hotspot-%1").arg(spot));
        if (!item) break;
        if (!item->property("bonus").toBool()) game.click(item->objectName());
    }
    EXPECT_TRUE(testing::waitUntil([&] {
        return game.harness.accessibleNames().contains("Step 1, Search the scene, done");
    }));
    game.click(QStringLiteral("step-2-button"));
    ASSERT_EQ(game.depth(), 3);
    EXPECT_EQ(game.current()->objectName(), QStringLiteral("stand-in-puzzle"));
    QMetaObject::invokeMethod(game.navigation, "collectClue", Q_ARG(QVariant, 1));
    ASSERT_EQ(game.depth(), 2);
    // One clue came from the scene and the other three from this single puzzle.
    EXPECT_EQ(game.textOf(QStringLiteral("notebook-clues")), QStringLiteral("Clues found (4 of 4)"));

    game.click(QStringLiteral("step-3-button"));
    ASSERT_EQ(game.depth(), 3);
    // The answers appear only after the four clue cards below have been clicked.
    EXPECT_EQ(testing::findItem(game.navigation, "answer-1"), nullptr);
    for (int card = 1; card <= 4; ++card) game.click(QStringLiteral("clue-card-%1").arg(card));
    // The place of the right answer is not assumed; 0 means that neither matched. With two answers
    // numbered 1 and 2, the other one is 3 - right.
    int right = 0;
    for (int answer = 1; answer <= 2; ++answer)
        if (game.textOf(QStringLiteral("answer-%1").arg(answer)).endsWith(kCrownAnswer)) right = answer;
    ASSERT_NE(right, 0);
    // Each answer's speaker says the answer alone and chooses nothing.
    for (int answer = 1; answer <= 2; ++answer) {
        // The marker is on the screen only, so it is taken off before the text is compared with
        // the speech.
        const QString answerText =
            game.textOf(QStringLiteral("answer-%1").arg(answer)).remove(QStringLiteral("👉 "));
        game.click(QStringLiteral("answer-%1-hear").arg(answer));
        EXPECT_EQ(game.harness.spoken().back(), answerText.toStdString());
        EXPECT_TRUE(game.shown(QStringLiteral("answer-%1").arg(answer))->isEnabled());
    }
    // The stars may be absent or merely hidden; both mean that nothing was revealed yet.
    const QQuickItem* stars = testing::findItem(game.navigation, "reveal-stars");
    EXPECT_TRUE(!stars || !stars->isVisible()) << "no answer was chosen";
    EXPECT_TRUE(game.harness.accessibleNames().contains(
        QStringLiteral("Hear: ") + QString::fromUtf8(kCrownAnswer)));
    // The wrong answer is one of the case's suspects: its ruling clue is quoted and marked.
    game.click(QStringLiteral("answer-%1").arg(3 - right));
    EXPECT_TRUE(game.textOf(QStringLiteral("solve-hint")).startsWith(QStringLiteral("Not quite! Read this clue again: \u201C")));
    const QStringList names = game.harness.accessibleNames();
    // All four clues are pinned, but exactly one may carry the mark.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const QString& name) { return name.endsWith(", pinned, read this clue again"); }),
              1) << names.join('\n').toStdString();
    // The wrong choice did not end the case, so the right answer can still be given.
    game.click(QStringLiteral("answer-%1").arg(right));
    // One hint and no sparkle: two stars of three.
    EXPECT_EQ(game.textOf(QStringLiteral("reveal-stars")), QStringLiteral("2 of 3 stars"));
    EXPECT_FALSE(testing::findItem(game.navigation, "reveal-badge")->isVisible());

    game.click(QStringLiteral("reveal-back"));
    // One click goes from depth 3 past the investigation to the board.
    EXPECT_TRUE(testing::waitUntil([&] { return game.depth() == 1; }));
    EXPECT_TRUE(testing::waitUntil([&] {
        return game.harness.accessibleNames().contains("Case 1: The Missing Museum Crown, solved");
    })) << "the board shows the solve at once";
    EXPECT_TRUE(game.harness.accessibleNames().contains("2 stars earned"));
    EXPECT_TRUE(game.harness.warnings().isEmpty()) << game.harness.warnings().join('\n').toStdString();
}

// The investigation replaced the briefing, so going back from depth 2 reaches the board and not
// the briefing.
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
