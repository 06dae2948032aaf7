// The snoopwick program on Linux: the engine's view is the top-level window.

#include <QWindow>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "host/plugin_registrant.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

#if defined(__SANITIZE_ADDRESS__)
// Mesa's GL drivers keep a few blocks in their own globals, and the GL library unloads its driver
// with the window, before LeakSanitizer looks at the end: the blocks would then look lost,
// allocated in a library no longer named. The sanitizer build keeps every loaded GL driver
// (`*_dri.so`) until the process ends, so that its globals are still seen.
void keepGraphicsDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.ends_with("_dri.so"))
                static_cast<std::vector<std::string>*>(found)->push_back(name);
            return 0;
        },
        &drivers);
    // Opened again outside the walk, which holds the loader's lock; never closed on purpose.
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    using namespace snoopwick::engine;
    const std::filesystem::path executableFolder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const Project project = Project::besideExecutable(executableFolder, {argv + 1, argv + argc});
    auto engine = Engine::create(project);
    if (!engine) return 1;
    auto view = ViewController::create(kWidth, kHeight, *engine);
    // The application may have ended the program while it started (a preview's bad argument).
    if (const auto code = engine->requestedExitCode()) return *code;
    if (!view) return 1;

    QWindow& window = view->window();
    window.setTitle(QStringLiteral("Snoopwick"));
    // Qt draws only windows that the window system shows, so this window cannot wait hidden for
    // its first frame as the Windows host does. It is shown once the whole first screen is built
    // (its QML, fonts and pictures), so that the very first frame drawn is that screen; Qt's X
    // windows have no background of their own to flash before it. The first frame then asks
    // for the keyboard and brings the plug-ins in.
    view->setNextFrameCallback([&window, &engine = *engine, &project] {
        window.requestActivate();
        snoopwick::host::registerPlugins(engine, project.pluginFolder);
    });
    window.show();
    view->forceRedraw();

    const int exitCode = engine->runEventLoop();
#if defined(__SANITIZE_ADDRESS__)
    keepGraphicsDriversLoaded();
#endif
    view.reset();
    return exitCode;
}
