#pragma once
// The size at which the program's window opens: the size asked for, shrunk where it would reach
// past the monitor's work area (the screen without the taskbar), its origin kept, so that its
// bottom edge never lies under the taskbar. Kept free of the Windows API so that it is tested on
// every platform.

namespace snoopwick::host {

// In physical pixels, as Windows gives them: right and bottom are one past the last pixel.
struct ScreenRect {
    int left;
    int top;
    int right;
    int bottom;
};

struct WindowSize {
    int width;
    int height;

    bool operator==(const WindowSize&) const = default;
};

// The window's outer size with its top-left corner at (x, y): never larger than `wanted`, never
// past the work area's right or bottom edge, and at least one pixel each way.
WindowSize sizeWithinWorkArea(int x, int y, WindowSize wanted, ScreenRect workArea);

}  // namespace snoopwick::host
