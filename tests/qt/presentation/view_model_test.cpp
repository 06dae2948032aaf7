/*
 * Lets the QML engine create a view model by itself and checks that it reads the value set
 * beforehand in the harness's preferences, without a dynamic property on the engine to lead it to
 * the registry.
 */
#include <gtest/gtest.h>

#include <QQmlProperty>

#include "support/qml_harness.h"

namespace snoopwick {

TEST(ViewModel, AModelMadeByQmlGetsTheRegistryOfItsEngine) {
    testing::QmlHarness harness;
    harness.preferences().setBool("onboarded", true);
    QQuickItem* scene = harness.load(R"(
        import QtQuick
        import Snoopwick
        Item {
            RootGateViewModel { id: gate }
            readonly property bool onboarded: gate.onboarded
        })");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(QQmlProperty::read(scene, "onboarded").toBool()) << "read from the registry's store";
    EXPECT_TRUE(harness.engine().dynamicPropertyNames().isEmpty()) << "no untyped engine property";
}

}  // namespace snoopwick
