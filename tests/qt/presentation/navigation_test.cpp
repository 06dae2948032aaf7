/*
 * Drives an AppNavigation inside a QML harness to check what the opener of a page is handed when
 * that page closes. The embedded QML opens a page through kidRoute with a callback that appends to
 * `received`. The tests invoke its functions by name, then read `received` and `depth` back as
 * properties. Between one close and the next open the test waits until the navigation is no longer
 * busy.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlProperty>

#include "support/qml_harness.h"
#include "support/qt_wait.h"

namespace snoopwick {

namespace {

// A navigation whose pages are opened by `opener` items; what reaches an opener is written into
// `received` ("nothing" for a page left by its back button).
constexpr const char* kNavigation = R"(
import QtQuick
import Snoopwick
AppNavigation {
    id: nav
    width: 640; height: 400
    initialItem: Item {}
    property var received: []
    reduceMotion: true
    property Component page: Item {}
    property Component opener: Item {}

    function openFrom(item) {
        kidRoute(page, {}, item, result => {
            received.push(result === undefined ? "nothing" : JSON.stringify(result))
        })
    }
    function openFromHome() { openFrom(currentItem) }
    function openFromOpenerThatGoes() {
        const doomed = opener.createObject(nav)
        openFrom(doomed)
        doomed.destroy()
    }
    function closeWithHints() { closePage({ hintsUsed: 2 }) }
    function closeByBack() { closePage() }
})";

QStringList received(QQuickItem* navigation) {
    return QQmlProperty::read(navigation, "received").toStringList();
}

// Runs a function of the QML root by name. A failed assertion leaves this helper, not the test
// that called it.
void call(QQuickItem* navigation, const char* function) {
    ASSERT_TRUE(QMetaObject::invokeMethod(navigation, function)) << function;
}

}  // namespace

TEST(PageResults, ThePageClosedWithAValueHandsItToItsOpenerAndTheBackButtonHandsNothing) {
    // With reduceMotion false the pages may animate, so both settings must deliver the same
    // results.
    for (const bool still : {true, false}) {
        testing::QmlHarness harness;
        QQuickItem* navigation = harness.load(kNavigation);
        ASSERT_NE(navigation, nullptr);
        navigation->setProperty("reduceMotion", still);

        call(navigation, "openFromHome");
        call(navigation, "closeWithHints");
        EXPECT_EQ(received(navigation), QStringList{R"({"hintsUsed":2})"}) << still;
        // The result was checked before this wait, so it has to arrive within the close call and
        // not when the transition ends.
        ASSERT_TRUE(testing::waitUntil(
            [&] { return !QQmlProperty::read(navigation, "busy").toBool(); }));

        call(navigation, "openFromHome");
        call(navigation, "closeByBack");
        EXPECT_EQ(received(navigation), (QStringList{R"({"hintsUsed":2})", "nothing"})) << still;
        // Depth 1 is the initial item alone: both opened pages have left the stack.
        EXPECT_EQ(QQmlProperty::read(navigation, "depth").toInt(), 1);
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
    }
}

TEST(PageResults, AResultForAnOpenerThatIsGoneIsDropped) {
    testing::QmlHarness harness;
    QQuickItem* navigation = harness.load(kNavigation);
    ASSERT_NE(navigation, nullptr);

    call(navigation, "openFromOpenerThatGoes");
    // destroy() in QML only schedules the deletion. Delivering it here makes sure the opener is
    // gone before the page closes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    call(navigation, "closeWithHints");
    EXPECT_TRUE(received(navigation).isEmpty());
    EXPECT_EQ(QQmlProperty::read(navigation, "depth").toInt(), 1);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

}  // namespace snoopwick
