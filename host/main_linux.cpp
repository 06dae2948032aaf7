// The snoopwick program on Linux: the engine's view is the top-level window.

#include <QWindow>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "host/plugin_registrant.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

}  // namespace

int main(int argc, char** argv) {
    using namespace snoopwick::engine;
    const std::filesystem::path executableFolder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    auto engine =
        Engine::create(Project::besideExecutable(executableFolder, {argv + 1, argv + argc}));
    if (!engine) return 1;
    auto view = ViewController::create(kWidth, kHeight, *engine);
    // The application may have ended the program while it started (a preview's bad argument).
    if (const auto code = engine->requestedExitCode()) return *code;
    if (!view) return 1;
    snoopwick::host::registerPlugins(*engine);

    QWindow& window = view->window();
    window.setTitle(QStringLiteral("Snoopwick"));
    // Qt draws only windows that the window system shows, so this window cannot wait hidden for
    // its first frame as the Windows host does. It is shown once the whole first screen is built
    // (its QML, fonts and pictures), so that the very first frame drawn is that screen; Qt's X
    // windows have no background of their own to flash before it. The first frame then asks
    // for the keyboard.
    view->setNextFrameCallback([&window] { window.requestActivate(); });
    window.show();
    view->forceRedraw();

    const int exitCode = engine->runEventLoop();
    view.reset();
    return exitCode;
}
