#include "host/engine_window.h"

#include <utility>

#include "host/plugin_registrant.h"

namespace snoopwick::host {

EngineWindow::EngineWindow(engine::Project project) : project_(std::move(project)) {}

EngineWindow::~EngineWindow() = default;

bool EngineWindow::onCreate() {
    if (!Win32Window::onCreate()) return false;

    const RECT area = clientArea();
    auto engine = engine::Engine::create(project_);
    if (!engine) return false;
    // The message loop ends with the code the application asks for; it may ask while it starts.
    engine->onEndRequested([](int exitCode) { PostQuitMessage(exitCode); });
    controller_ = engine::ViewController::create(area.right - area.left, area.bottom - area.top,
                                                 std::move(engine));
    if (!controller_) return false;
    setChildContent(reinterpret_cast<HWND>(controller_->nativeWindow()));
    // The plug-ins come in once the player sees the window: their libraries (the sound framework,
    // the voices) would only delay it.
    controller_->setNextFrameCallback([this] {
        show();
        registerPlugins(controller_->engine(), project_.pluginFolder);
    });
    // A hidden window is never asked to paint: ask for the first frame explicitly.
    controller_->forceRedraw();
    return true;
}

void EngineWindow::onDestroy() {
    controller_.reset();
}

LRESULT EngineWindow::messageHandler(HWND window, UINT message, WPARAM wparam,
                                     LPARAM lparam) noexcept {
    if (controller_) {
        const auto answer = controller_->handleTopLevelMessage(
            reinterpret_cast<engine::NativeWindow>(window), message, wparam, lparam);
        if (answer) return *answer;
    }
    if (message == WM_FONTCHANGE && controller_) controller_->engine().reloadSystemFonts();
    return Win32Window::messageHandler(window, message, wparam, lparam);
}

}  // namespace snoopwick::host
