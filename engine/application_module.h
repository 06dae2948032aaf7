#pragma once
// The contract between the engine and the application module that it loads.
//
// The module is a shared library exporting one C function named by kApplicationEntryName. The
// engine calls it once the view exists; it builds the application inside the view and returns an
// object that owns everything it made. The engine destroys that object before the view. The module
// may also export a function named by kToolkitPreparationName, which the engine calls once, as
// soon as it has loaded the module and before it makes any window, and one named by
// kScreenPreparationName, which it calls with the QML engine before it makes the view.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/plugin_registrar.h"

class QQmlEngine;
class QQuickWindow;

namespace snoopwick::engine {

struct ApplicationContext {
    QQmlEngine& qml;
    QQuickWindow& view;
    std::filesystem::path assetFolder;
    std::vector<std::string> arguments;
    // The plug-ins publish here; they are registered after the entry ran, so look up on use.
    Messenger& messenger;
    // Ends the program with this exit code, also when called while the entry runs (a host then
    // ends before it shows the window).
    std::function<void(int exitCode)> endProgram;
};

class RunningApplication {
public:
    virtual ~RunningApplication() = default;
};

// Returns null when the application cannot start; nothing is shown then.
using ApplicationEntry = RunningApplication* (*)(const ApplicationContext& context);

inline constexpr const char* kApplicationEntryName = "snoopwick_application_main";

// What the application sets in the toolkit before a window exists: fonts added later make every
// window lay its text out again, on the render thread, during its next frame.
using ToolkitPreparation = void (*)(const std::filesystem::path& assetFolder);

inline constexpr const char* kToolkitPreparationName = "snoopwick_prepare_toolkit";

// What the application starts with the QML engine before the view exists: making the view loads
// the graphics driver, a wait that the QML engine's loader thread can use to load the first
// screen's types. The arguments are the program's, as the entry gets them.
using ScreenPreparation = void (*)(QQmlEngine& qml, const std::vector<std::string>& arguments);

inline constexpr const char* kScreenPreparationName = "snoopwick_prepare_screens";

}  // namespace snoopwick::engine
