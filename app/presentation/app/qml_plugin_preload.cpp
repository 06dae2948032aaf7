#include "app/qml_plugin_preload.h"

#include <QDir>
#include <QPluginLoader>
#include <QQmlEngine>

namespace snoopwick {

QStringList preloadQmlPlugins(const QQmlEngine& qml, std::span<const QmlModulePlugin> modules) {
    QStringList loaded;
    const QStringList importPaths = qml.importPathList();
    for (const QmlModulePlugin& module : modules) {
        for (const QString& importPath : importPaths) {
            // Plug-ins are files on disk: the resources hold none.
            if (importPath.startsWith(u':') || importPath.startsWith(u"qrc:")) continue;
            const QDir folder(importPath + u'/' + QLatin1String(module.folder));
            if (!folder.exists(QStringLiteral("qmldir"))) continue;
            // The loader adds the platform's prefix and suffix to the name. Its instance is made
            // here too: the engine asks for it, and finding it made spares its loader thread the
            // lock as well.
            QPluginLoader plugin(folder.filePath(QLatin1String(module.name)));
            if (plugin.instance()) loaded.append(plugin.fileName());
            break;
        }
    }
    return loaded;
}

}  // namespace snoopwick
