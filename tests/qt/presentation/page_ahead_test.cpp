/*
 * Checks PageAhead, which makes a page before it is needed so that a navigation can put it in
 * place of the page that asked. The asking page holds the PageAhead; `make` builds the page, and
 * `take` hands over either the made page or, if there is none, the screen to make it from. Much of
 * the checking is about ownership: an untaken page goes with its asker, while a taken one outlives
 * the asker and goes when it leaves the navigation. QPointers show when an object has really been
 * deleted.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QUrl>

#include "support/qml_harness.h"
#include "support/qt_wait.h"

namespace snoopwick {

namespace {

// A navigation whose first page asks for a page ahead (`ahead`) and can put it in its own place.
// The page it asks for, `next`, is a file's address, as the briefing's investigation is.
constexpr const char* kAskingNavigation = R"(
import QtQuick
import Snoopwick
AppNavigation {
    id: nav
    width: 640; height: 400
    reduceMotion: true
    property url next
    property Component other: Item {}
    property Component asker: Item {
        property alias ahead: ahead
        PageAhead {
            id: ahead
            navigation: nav
            screen: nav.next
            properties: ({ word: "ahead" })
        }
    }
    initialItem: Item {}

    function openAsker() { kidRoute(asker) }
    function goOn() { replaceKidRoute(currentItem.ahead.take()) }
    function back() { closePage() }
})";

constexpr const char* kNextPage = R"(
import QtQuick
Item {
    property string word
    readonly property string shout: word + "!"
}
)";

// Members are set up in order: the folder, the harness, then `root`, loaded from that harness. The
// constructor body runs last, so the page file is written and its address set on a root that
// already exists. `root` is null if loading failed, and tests check it before calling anything
// else.
struct Navigation {
    Navigation() {
        QFile page(folder.filePath("Next.qml"));
        if (page.open(QIODevice::WriteOnly)) page.write(kNextPage);
        page.close();
        if (root) root->setProperty("next", QUrl::fromLocalFile(page.fileName()));
    }

    QTemporaryDir folder;
    testing::QmlHarness harness;
    QQuickItem* root = harness.load(kAskingNavigation);

    QObject* ahead() const {
        return QQmlProperty::read(current(), "ahead").value<QObject*>();
    }
    QQuickItem* current() const {
        return QQmlProperty::read(root, "currentItem").value<QQuickItem*>();
    }
    void call(const char* function) const {
        ASSERT_TRUE(QMetaObject::invokeMethod(root, function)) << function;
    }
    // False means the wait ran out while the navigation was still busy.
    bool idle() const {
        return testing::waitUntil([&] { return !QQmlProperty::read(root, "busy").toBool(); });
    }
};

// Deferred deletions are normally left to a running event loop. They are delivered here so that
// the QPointers are up to date before they are checked.
void deleteLaterObjects() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(PageAhead, TheMadePageIsShownAtTheNavigationsSizeAndDeletedOnceItLeaves) {
    for (const bool still : {true, false}) {
        Navigation nav;
        ASSERT_NE(nav.root, nullptr);
        nav.call("openAsker");
        QPointer<QObject> asker = nav.current();
        // Set after the asker was opened without motion, so the setting under test applies to the
        // replacement and to going back.
        nav.root->setProperty("reduceMotion", still);

        QMetaObject::invokeMethod(nav.ahead(), "make");
        // Read right after `make`, so the page has to be complete when the call returns, although
        // it comes from a file's address.
        ASSERT_TRUE(QQmlProperty::read(nav.ahead(), "made").toBool());
        nav.call("goOn");
        ASSERT_TRUE(nav.idle());
        deleteLaterObjects();

        QPointer<QQuickItem> page = nav.current();
        EXPECT_TRUE(asker.isNull()) << still;
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page->size(), QSizeF(640, 400)) << still;
        // Made in the navigation's context, not the asker's: its bindings outlive the asker.
        EXPECT_EQ(QQmlProperty::read(page, "shout").toString(), "ahead!");
        // The asker is deleted by now. If the page's bindings had died with it, `shout` would keep
        // its old text.
        page->setProperty("word", "still here");
        EXPECT_EQ(QQmlProperty::read(page, "shout").toString(), "still here!");
        // The size must be followed, not just copied when the page was shown.
        nav.root->setWidth(800);
        EXPECT_EQ(page->width(), 800) << still;

        nav.call("back");
        ASSERT_TRUE(nav.idle());
        deleteLaterObjects();
        // The navigation did not create this page itself, yet it has to delete it on leaving, or
        // each page made ahead would stay in memory.
        EXPECT_TRUE(page.isNull()) << still;
        EXPECT_EQ(QQmlProperty::read(nav.root, "depth").toInt(), 1);
        EXPECT_TRUE(nav.harness.warnings().isEmpty()) << nav.harness.warnings().join('\n').toStdString();
    }
}

TEST(PageAhead, APageNotTakenGoesWithItsAskerOrWhenAnotherScreenIsAskedFor) {
    Navigation nav;
    ASSERT_NE(nav.root, nullptr);
    nav.call("openAsker");
    QObject* ahead = nav.ahead();

    QMetaObject::invokeMethod(ahead, "make");
    // Finding the page among the children of `ahead` shows who owns it until it is taken.
    QPointer<QObject> made = ahead->findChild<QQuickItem*>();
    ASSERT_FALSE(made.isNull());
    // Asking for another screen makes the waiting page useless. It is gone on the next line
    // without deferred deletions being delivered, so the deletion is immediate.
    ahead->setProperty("screen", QQmlProperty::read(nav.root, "other"));
    EXPECT_TRUE(made.isNull());
    EXPECT_FALSE(QQmlProperty::read(ahead, "made").toBool());

    // Nothing made: the navigation is handed the screen and makes the page itself.
    QVariant taken;
    QMetaObject::invokeMethod(ahead, "take", Q_RETURN_ARG(QVariant, taken));
    EXPECT_EQ(taken.value<QObject*>(), QQmlProperty::read(nav.root, "other").value<QObject*>());

    QMetaObject::invokeMethod(ahead, "make");
    made = ahead->findChild<QQuickItem*>();
    ASSERT_FALSE(made.isNull());
    // The asker closes with its second page never taken, and the page must go along with it.
    nav.call("back");
    ASSERT_TRUE(nav.idle());
    deleteLaterObjects();
    EXPECT_TRUE(made.isNull());
    EXPECT_TRUE(nav.harness.warnings().isEmpty()) << nav.harness.warnings().join('\n').toStdString();
}

}  // namespace snoopwick
