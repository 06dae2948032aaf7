#pragma once
// The engine: the small layer over Qt Quick that a host program drives.
//
// A host builds a Project, creates an Engine from it, creates a ViewController of its window's
// size (which starts the application module in the view), places the view's native window, and
// shows its own window from the first-frame callback so that the player never sees a blank
// window. Destroying the ViewController shuts the application and the engine down.
//
// Nothing here is tied to one operating system: the Linux host shows the view itself as its
// top-level window, the Windows host embeds the native window in a window of its own. Every call
// is made on the thread that created the engine (the host's main thread).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/plugin_registrar.h"

class QWindow;

namespace snoopwick::engine {

// What the engine runs. Paths are usually inside the "data" folder beside the executable.
struct Project {
    std::filesystem::path assetFolder;        // pictures, sounds, fonts and the built-in content
    std::filesystem::path icuDataPath;        // unused: Qt brings its own Unicode data
    std::filesystem::path applicationModule;  // the application module library
    std::vector<std::string> arguments;       // command-line arguments, without the program
    std::filesystem::path pluginFolder;       // the native plug-ins' libraries

    // The standard layout: everything in "data" beside the executable, the plug-ins beside it.
    static Project besideExecutable(const std::filesystem::path& executableFolder,
                                    std::vector<std::string> arguments);
};

// A native window handle: an HWND on Windows, an X11 window id on Linux.
using NativeWindow = std::uintptr_t;
// A display handle: an HMONITOR on Windows.
using NativeMonitor = std::uintptr_t;

// The dots per inch of a display (96 at 100 % scale). Windows only.
unsigned monitorDpi(NativeMonitor monitor);

// Rebinds the engine's output to the standard streams after the host opened a console for them.
void resynchronizeOutputStreams();

class Engine {
public:
    // Starts the toolkit (once per process) and loads the application module; null when the
    // module cannot be loaded or has no entry.
    static std::unique_ptr<Engine> create(const Project& project);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs the toolkit's event loop until the last window closes (for hosts without a loop of
    // their own); returns the exit code.
    int runEventLoop();

    // Where the plug-ins publish their services for the application module.
    Messenger& messenger();
    // The registrar for the plug-in of this name, made on first request and kept by the engine.
    PluginRegistrar& registrarForPlugin(const std::string& pluginName);
    // Picks up fonts installed or removed while the game runs.
    void reloadSystemFonts();

    // The application may end the program with an exit code of its own (the puzzle preview for
    // pack authors does). A host with a message loop of its own ends that loop in `handler`; without
    // one, runEventLoop returns the code. Set it before the view is created: the application may
    // ask while it starts.
    void onEndRequested(std::function<void(int exitCode)> handler);
    // The code that the application asked to end with, once it asked.
    std::optional<int> requestedExitCode() const;

    struct State;

private:
    explicit Engine(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
    friend class ViewController;
};

class ViewController {
public:
    // Creates the view of `width` × `height` logical pixels and runs the application module's
    // entry in it. The view starts hidden. Null when the view or the application cannot start.
    static std::unique_ptr<ViewController> create(int width, int height, Engine& engine);
    // The same, keeping the engine: destroying the controller then shuts the engine down too.
    static std::unique_ptr<ViewController> create(int width, int height,
                                                  std::unique_ptr<Engine> engine);
    // Shuts the application down, then the view.
    ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // The view as a toolkit window (for a host that shows it as its top-level window).
    QWindow& window();
    NativeWindow nativeWindow();
    Engine& engine();

    // Offers a message of the host's top-level window to the engine before the host handles it;
    // returns the engine's answer when it took the message.
    std::optional<std::intptr_t> handleTopLevelMessage(NativeWindow window, unsigned message,
                                                       std::uintptr_t wparam, std::intptr_t lparam);

    // Calls `callback` once, on the host's thread, after the next frame reached the screen.
    void setNextFrameCallback(std::function<void()> callback);
    // Asks for a frame even if nothing changed, so that a hidden view produces its first one.
    void forceRedraw();

    struct State;

private:
    explicit ViewController(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace snoopwick::engine
