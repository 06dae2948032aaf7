/*
 * Turns logical widths into the physical pixel widths at which pictures are decoded, by window or
 * by box.
 */
#include "widgets/decode_width.h"

#include <algorithm>
#include <cmath>

namespace snoopwick {

namespace {

constexpr int kMinimumAutomaticWidth = 320;
constexpr int kMaximumAutomaticWidth = 1600;
constexpr int kBoxWidthStep = 128;

}  // namespace

int decodeWidthFor(std::optional<int> requested, double windowLogicalWidth,
                   double devicePixelRatio) {
    if (requested) return *requested;
    const auto physical = static_cast<int>(std::lround(windowLogicalWidth * devicePixelRatio));
    return std::clamp(physical, kMinimumAutomaticWidth, kMaximumAutomaticWidth);
}

// A 300-wide box at ratio 1.5 needs 450 pixels: 4 steps, so 512. The caller's limit comes after
// the clamp and so can go below 320.
int decodeWidthForBox(double boxLogicalWidth, double devicePixelRatio, std::optional<int> atMost) {
    const auto steps =
        static_cast<int>(std::ceil(boxLogicalWidth * devicePixelRatio / kBoxWidthStep));
    const int width =
        std::clamp(steps * kBoxWidthStep, kMinimumAutomaticWidth, kMaximumAutomaticWidth);
    return atMost ? std::min(width, *atMost) : width;
}

}  // namespace snoopwick
