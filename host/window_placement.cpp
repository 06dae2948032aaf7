/*
 * Limits width and height separately; an origin past an edge gives one pixel, not a negative size.
 */
#include "host/window_placement.h"

#include <algorithm>

namespace snoopwick::host {

WindowSize sizeWithinWorkArea(int x, int y, WindowSize wanted, ScreenRect workArea) {
    return {std::max(1, std::min(wanted.width, workArea.right - x)),
            std::max(1, std::min(wanted.height, workArea.bottom - y))};
}

}  // namespace snoopwick::host
