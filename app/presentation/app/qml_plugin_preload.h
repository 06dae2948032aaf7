#pragma once

#include <QStringList>
#include <span>

class QQmlEngine;

namespace snoopwick {

// A QML module that comes with a plug-in library, which the engine loads when a file imports it.
struct QmlModulePlugin {
    const char* folder;  // the module's folder under an import path, such as "QtQuick/Templates"
    const char* name;    // the plug-in's name as the module's qmldir gives it
};

// The plug-ins that the first screen's imports load: QtQuick's own import brings WorkerScript.
inline constexpr QmlModulePlugin kFirstScreenPlugins[] = {
    {"QtQml/WorkerScript", "workerscriptplugin"},
    {"QtQuick/Templates", "qtquicktemplates2plugin"},
};

// Loads the plug-ins of `modules` now, on the calling thread, from the first import path of `qml`
// that holds the module (where the engine looks), and returns the files loaded; a module that is
// not found is left to the engine.
//
// The engine loads a plug-in on its loader thread, and loading a library takes the process's
// dynamic-loader lock. Making the view holds that lock for about 30 ms under Mesa, which loads
// the GL driver and LLVM then, so the loader thread would stop at the first plug-in until the view
// is made. A plug-in loaded beforehand is found in Qt's library cache, and the loader thread
// compiles the first screen while the view is made.
QStringList preloadQmlPlugins(const QQmlEngine& qml, std::span<const QmlModulePlugin> modules);

}  // namespace snoopwick
