/*
 * Drives the first-run flow through a QML harness: it builds a root item, finds the screen inside
 * it, types a nickname with key events and looks at what is shown next. Return with a working
 * store swaps the welcome screen for the board and sets the onboarded preference. With failing
 * writes the same screen must stay. Screens are found by class name and the text field by its
 * object name.
 */
#include <gtest/gtest.h>

#include <QQmlProperty>

#include "support/qml_harness.h"
#include "support/qt_wait.h"

namespace snoopwick {

namespace {

// The screen that the root flow shows: its one child that is a screen, or that a loader of its
// holds.
QQuickItem* shownScreen(QQuickItem* gate) {
    // Depth first: a child is tested before its own children are searched, so a screen inside a
    // loader is found at any depth. Class names are matched by prefix because QML adds a generated
    // suffix to them.
    for (QQuickItem* child : gate->childItems()) {
        const QByteArray type = child->metaObject()->className();
        if (type.startsWith("WelcomeScreen") || type.startsWith("CaseBoardScreen")) return child;
        if (QQuickItem* loaded = shownScreen(child)) return loaded;
    }
    return nullptr;
}

}  // namespace

TEST(WelcomeScreen, TakesTwentyCharactersAtMostAndEnterLeadsToTheBoardForGood) {
    testing::QmlHarness harness;
    QQuickItem* gate = harness.create(QStringLiteral("RootGate"));
    ASSERT_NE(gate, nullptr);
    QQuickItem* welcome = shownScreen(gate);
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(QByteArray(welcome->metaObject()->className()).startsWith("WelcomeScreen"));

    QQuickItem* field = testing::findItem(welcome, QStringLiteral("nickname"));
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    harness.type(QStringLiteral("abcdefghij klmnopqrstuvwxyz"));
    // 27 characters are typed; the first 20 end at the s, and each word gets a capital.
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Abcdefghij Klmnopqrs"));

    // Empty text sends just the Return key, so the nickname stays as typed.
    harness.type({}, Qt::Key_Return);
    QQuickItem* board = shownScreen(gate);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(QByteArray(board->metaObject()->className()).startsWith("CaseBoardScreen"));
    EXPECT_EQ(harness.preferences().getBool("onboarded"), true);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

TEST(WelcomeScreen, TheNicknameFieldHasTheKeyboardFocusWhenTheGameStarts) {
    testing::QmlHarness harness;
    QQuickItem* app = harness.create(QStringLiteral("SnoopwickApp"));
    ASSERT_NE(app, nullptr);
    QQuickItem* field = nullptr;
    // The lookup is repeated on each try, since the field may not exist yet or may gain the focus
    // later.
    EXPECT_TRUE(testing::waitUntil([&] {
        field = testing::findItem(app, QStringLiteral("nickname"));
        return field && field->hasActiveFocus();
    })) << "a child can type at once; the focus is on "
       << (harness.window().activeFocusItem()
               ? harness.window().activeFocusItem()->metaObject()->className()
               : "nothing");
}

TEST(WelcomeScreen, AFailedWriteLeavesTheScreenAsItWas) {
    testing::QmlHarness harness;
    harness.preferences().failWrites = true;
    QQuickItem* gate = harness.create(QStringLiteral("RootGate"));
    QQuickItem* welcome = shownScreen(gate);
    QQuickItem* field = testing::findItem(welcome, QStringLiteral("nickname"));
    field->forceActiveFocus();
    harness.type(QStringLiteral("sam"), Qt::Key_Return);
    // Compares pointers, so a freshly built welcome screen would fail too.
    EXPECT_EQ(shownScreen(gate), welcome);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Sam"));
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

}  // namespace snoopwick
