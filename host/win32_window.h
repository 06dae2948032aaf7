#pragma once
// A top-level Win32 window that is DPI aware, follows the system's light or dark title bar and
// hosts one child window that fills its client area. Derived classes add behaviour through the
// hooks below.

#include <windows.h>

#include <string>

namespace snoopwick::host {

class Win32Window {
public:
    // In 96-DPI units; window creation scales them to the monitor.
    struct Point {
        unsigned x;
        unsigned y;
    };
    struct Size {
        unsigned width;
        unsigned height;
    };

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the window, hidden, on the monitor nearest to `origin`, shrunk where it would reach
    // past that monitor's work area; false when the window or the creation hook failed.
    bool create(const std::wstring& title, Point origin, Size size);
    void show();
    // Ends the message loop (exit code 0) when the window is destroyed.
    void setQuitOnClose(bool quitOnClose) { quitOnClose_ = quitOnClose; }

    RECT clientArea() const;

protected:
    virtual LRESULT messageHandler(HWND window, UINT message, WPARAM wparam,
                                   LPARAM lparam) noexcept;
    // Runs once the window exists; returning false fails the creation.
    virtual bool onCreate();
    // Runs when the window is being destroyed.
    virtual void onDestroy();

    // Places `content` inside this window, filling the client area, and gives it the keyboard.
    void setChildContent(HWND content);

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam) noexcept;
    static Win32Window* fromHandle(HWND window);
    void destroy();

    HWND window_ = nullptr;
    HWND childContent_ = nullptr;
    bool quitOnClose_ = false;
};

}  // namespace snoopwick::host
