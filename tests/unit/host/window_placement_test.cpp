/*
 * Checks that a window is cut to the space between its origin and the right and bottom edges of
 * the work area, is never enlarged, and keeps at least one unit each way.
 */
#include "host/window_placement.h"

#include <gtest/gtest.h>

namespace snoopwick::host {
namespace {

TEST(WindowPlacement, TheWindowShrinksToTheWorkAreaAndKeepsItsOrigin) {
    // A work area is given as left, top, right, bottom. On the second monitor 3286 - 1930 = 1356
    // leaves the width of 1280 alone, while the height becomes 728 - 10 = 718. In the last row 600
    // - 700 is negative, so the height becomes 1.
    const struct {
        const char* what;
        int x, y;
        WindowSize wanted;
        ScreenRect workArea;
        WindowSize size;
    } cases[] = {
        {"room enough", 10, 10, {1280, 800}, {0, 0, 1920, 1040}, {1280, 800}},
        {"1366 x 768 with its taskbar", 10, 10, {1280, 800}, {0, 0, 1366, 728}, {1280, 718}},
        {"1366 x 768 without one", 10, 10, {1280, 800}, {0, 0, 1366, 768}, {1280, 758}},
        {"150 % on a 1080p laptop", 15, 15, {1920, 1200}, {0, 0, 1920, 1032}, {1905, 1017}},
        {"small and narrow", 10, 10, {1280, 800}, {0, 0, 1024, 600}, {1014, 590}},
        {"a second monitor to the right", 1930, 10, {1280, 800}, {1920, 0, 3286, 728}, {1280, 718}},
        {"an origin past the work area", 10, 700, {1280, 800}, {0, 0, 1366, 600}, {1280, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sizeWithinWorkArea(c.x, c.y, c.wanted, c.workArea), c.size) << c.what;
}

}  // namespace
}  // namespace snoopwick::host
