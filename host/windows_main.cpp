// The snoopwick program on Windows: a window of its own with the engine's view inside, shown at
// the first frame, and the Windows message loop until the player closes it.

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <cwchar>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "host/command_line_arguments.h"
#include "host/engine_window.h"
#include "host/windows_console.h"

namespace {

using snoopwick::host::Win32Window;

constexpr Win32Window::Point kOrigin{10, 10};
constexpr Win32Window::Size kSize{1280, 800};

// The command line split with the shell's rules, without the program; empty when it cannot be
// split.
std::vector<std::string> commandLineArguments() {
    int count = 0;
    wchar_t** items = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!items) return {};
    std::vector<std::u16string_view> views;
    for (int i = 0; i < count; ++i) {
        // wchar_t holds UTF-16 code units on Windows.
        views.emplace_back(reinterpret_cast<const char16_t*>(items[i]),
                           wcsnlen(items[i], snoopwick::host::kMaxArgumentLength));
    }
    auto arguments = snoopwick::host::argumentsWithoutProgram(views);
    LocalFree(items);
    return arguments;
}

std::filesystem::path executableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    snoopwick::host::attachConsoleForOutput();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    auto window = std::make_unique<snoopwick::host::EngineWindow>(
        snoopwick::engine::Project::besideExecutable(executableFolder(), commandLineArguments()));
    if (!window->create(L"Snoopwick", kOrigin, kSize)) {
        window.reset();
        return EXIT_FAILURE;
    }
    window->setQuitOnClose(true);

    MSG message{};
    // GetMessage answers -1 on failure: that ends the loop as well.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    CoUninitialize();
    window.reset();
    // WM_QUIT carries the exit code: 0 after the window closed, or the application's own.
    return static_cast<int>(message.wParam);
}
