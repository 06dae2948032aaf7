/*
 * Tests that the plugins of the first screen are found and loaded ahead of time, and that this
 * does not get in the way of the engine's own imports. A module that cannot be found is left out
 * of the returned list.
 */
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include "app/qml_plugin_preload.h"

namespace snoopwick {
namespace {

TEST(QmlPluginPreload, FindsTheFirstScreensPluginsAndTheirModulesStillImport) {
    QQmlEngine qml;
    const QStringList loaded = preloadQmlPlugins(qml, kFirstScreenPlugins);
    // Were a name or a folder wrong, nothing would fail: the first screen would only start later.
    ASSERT_EQ(loaded.size(), std::size(kFirstScreenPlugins)) << loaded.join(u", ").toStdString();

    QQmlComponent component(&qml);
    component.setData("import QtQuick\nimport QtQuick.Templates as T\nT.Button { text: \"Go\" }",
                      QUrl());
    // The caller owns what create returns. Declared last, the button is destroyed before its
    // component and engine.
    const std::unique_ptr<QObject> button(component.create());
    ASSERT_TRUE(button) << component.errorString().toStdString();
    EXPECT_EQ(button->property("text").toString(), u"Go");
}

TEST(QmlPluginPreload, LeavesAModuleThatIsNowhereToTheEngine) {
    QQmlEngine qml;
    const QmlModulePlugin missing[] = {{"No/Such/Module", "nosuchplugin"}};
    EXPECT_TRUE(preloadQmlPlugins(qml, missing).isEmpty());
}

}  // namespace
}  // namespace snoopwick
