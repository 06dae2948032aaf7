#pragma once
// The game's top-level window: a Win32Window whose content is the engine's view. It is shown
// only once the engine has drawn its first frame, so the player never sees it blank.

#include <memory>

#include "engine/engine.h"
#include "host/win32_window.h"

namespace snoopwick::host {

class EngineWindow : public Win32Window {
public:
    explicit EngineWindow(engine::Project project);
    ~EngineWindow() override;

protected:
    LRESULT messageHandler(HWND window, UINT message, WPARAM wparam,
                           LPARAM lparam) noexcept override;
    bool onCreate() override;
    void onDestroy() override;

private:
    engine::Project project_;
    std::unique_ptr<engine::ViewController> controller_;
};

}  // namespace snoopwick::host
