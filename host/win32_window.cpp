/*
 * Makes one top-level window from a shared window class and routes its messages to a C++ object.
 * create() passes the object to Windows, the static procedure stores it in the window's user data
 * at WM_NCCREATE, and later messages find it there and go to the virtual handler. Teardown starts
 * either in destroy() or with WM_DESTROY from Windows; both clear window_ first, so DestroyWindow
 * is not called twice. The object count and the class flag are plain globals without locking.
 */
#include "host/win32_window.h"

#include <dwmapi.h>

#include <utility>

#include "engine/engine.h"
#include "host/resource.h"
#include "host/window_placement.h"

namespace snoopwick::host {

namespace {

constexpr const wchar_t* kWindowClassName = L"SNOOPWICK_WINDOW";
constexpr const wchar_t* kThemeKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr const wchar_t* kLightThemeValue = L"AppsUseLightTheme";
// Older SDK headers (and MinGW's) lack the name of this attribute.
constexpr DWORD kUseImmersiveDarkMode = 20;

// The class is shared by every window of the process and unregistered with the last of them.
int liveWindows = 0;
bool classRegistered = false;

// A failed registration leaves the flag false, so CreateWindowW fails for lack of a class and the
// next create() tries again.
void registerWindowClass(WNDPROC procedure) {
    if (classRegistered) return;
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClassName;
    classRegistered = RegisterClassW(&windowClass) != 0;
}

// Windows refuses this while a window of the class exists, so the last window must be destroyed
// first.
void unregisterWindowClass() {
    UnregisterClassW(kWindowClassName, GetModuleHandleW(nullptr));
    classRegistered = false;
}

// Per-monitor DPI awareness v1 scales the title bar and borders only when asked, window by
// window; the function exists from Windows 10 1607 on, so it is looked up rather than linked.
void enableNonClientDpiScaling(HWND window) {
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32) return;
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI*)(HWND);
    auto enable = reinterpret_cast<EnableNonClientDpiScalingFunction>(
        reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable) enable(window);
    FreeLibrary(user32);
}

// Dark title bar when the user chose dark apps; nothing when the choice cannot be read.
void applyTitleBarTheme(HWND window) {
    DWORD lightTheme = 1;
    DWORD size = sizeof(lightTheme);
    if (RegGetValueW(HKEY_CURRENT_USER, kThemeKey, kLightThemeValue, RRF_RT_REG_DWORD, nullptr,
                     &lightTheme, &size) != ERROR_SUCCESS) {
        return;
    }
    const BOOL dark = lightTheme == 0 ? TRUE : FALSE;
    // Set for light as well, so that a dark window turns light again when the setting changes
    // while it is open.
    DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &dark, sizeof(dark));
}

// Rounds down: at 120 DPI the scale is 1.25, so 1280 becomes 1600 and 10 becomes 12.
int scaled(unsigned units, double scale) {
    return static_cast<int>(units * scale);
}

}  // namespace

Win32Window::Win32Window() {
    ++liveWindows;
}

// The count drops before destroy() so that the last object finds it at zero and unregisters the
// class. With the user data cleared, the WM_DESTROY sent from here reaches neither onDestroy() nor
// PostQuitMessage.
Win32Window::~Win32Window() {
    --liveWindows;
    // The derived part is gone: later messages of this window get the default handling.
    if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    destroy();
}

bool Win32Window::create(const std::wstring& title, Point origin, Size size) {
    destroy();
    registerWindowClass(windowProcedure);

    const POINT target{static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
    const HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    const double scale =
        engine::monitorDpi(reinterpret_cast<engine::NativeMonitor>(monitor)) / 96.0;

    const int x = scaled(origin.x, scale);
    const int y = scaled(origin.y, scale);
    WindowSize outer{scaled(size.width, scale), scaled(size.height, scale)};
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& work = info.rcWork;
        // At 144 DPI, 1280 x 800 at (10, 10) becomes 1920 x 1200 at (15, 15); a work area ending
        // at (1920, 1040) cuts it to 1905 x 1025.
        outer = sizeWithinWorkArea(x, y, outer, {work.left, work.top, work.right, work.bottom});
    }

    // `this` comes back as lpCreateParams in WM_NCCREATE, during this call. WM_CREATE therefore
    // reaches messageHandler before onCreate() has run.
    const HWND window = CreateWindowW(kWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW, x, y,
                                      outer.width, outer.height, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), this);
    if (!window) return false;
    applyTitleBarTheme(window);
    return onCreate();
}

void Win32Window::show() {
    ShowWindow(window_, SW_SHOWNORMAL);
}

RECT Win32Window::clientArea() const {
    RECT area{};
    GetClientRect(window_, &area);
    return area;
}

LRESULT Win32Window::messageHandler(HWND window, UINT message, WPARAM wparam,
                                    LPARAM lparam) noexcept {
    switch (message) {
        case WM_DESTROY:
            // Cleared first because Windows is already destroying the window: the destroy() below
            // then skips DestroyWindow and just forgets the child, which is still set while
            // onDestroy() runs.
            window_ = nullptr;
            onDestroy();
            destroy();
            if (quitOnClose_) PostQuitMessage(0);
            return 0;
        case WM_DPICHANGED: {
            // Windows suggests a rectangle already scaled to the new DPI. Resizing to it brings a
            // WM_SIZE, which fits the child content.
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(window, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_SIZE:
            if (childContent_) {
                const RECT area = clientArea();
                MoveWindow(childContent_, area.left, area.top, area.right - area.left,
                           area.bottom - area.top, TRUE);
            }
            return 0;
        case WM_ACTIVATE:
            if (childContent_) SetFocus(childContent_);
            return 0;
        case WM_DWMCOLORIZATIONCOLORCHANGED:
            applyTitleBarTheme(window);
            return 0;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

bool Win32Window::onCreate() {
    return true;
}

void Win32Window::onDestroy() {}

// Needs an existing window_: given a null parent, SetParent would attach the content to the
// desktop.
void Win32Window::setChildContent(HWND content) {
    childContent_ = content;
    // A window made as a top-level one keeps its frame and popup style when it gets a parent;
    // Windows asks for the child style to be set first.
    const LONG_PTR style = GetWindowLongPtrW(content, GWL_STYLE);
    SetWindowLongPtrW(content, GWL_STYLE, (style & ~(WS_POPUP | WS_OVERLAPPEDWINDOW)) | WS_CHILD);
    SetParent(content, window_);
    const RECT area = clientArea();
    // The parent's size does not change here, so no WM_SIZE would fit the content.
    MoveWindow(content, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    SetFocus(content);
}

LRESULT CALLBACK Win32Window::windowProcedure(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam) noexcept {
    // Messages that come before this one find no object and get the default handling. This one
    // goes on to DefWindowProcW too, whose result lets the creation continue.
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        auto* self = static_cast<Win32Window*>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        self->window_ = window;
    } else if (Win32Window* self = fromHandle(window)) {
        return self->messageHandler(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

Win32Window* Win32Window::fromHandle(HWND window) {
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void Win32Window::destroy() {
    if (window_) {
        // DestroyWindow sends WM_DESTROY before it returns, which enters destroy() again through
        // messageHandler; the exchange has already made window_ null for that inner call.
        DestroyWindow(std::exchange(window_, nullptr));
    }
    childContent_ = nullptr;
    if (liveWindows == 0 && classRegistered) unregisterWindowClass();
}

}  // namespace snoopwick::host
