#include "widgets/decode_width.h"

#include <algorithm>
#include <cmath>

namespace snoopwick {

namespace {

constexpr int kMinimumAutomaticWidth = 320;
constexpr int kMaximumAutomaticWidth = 1600;

}  // namespace

int decodeWidthFor(std::optional<int> requested, double windowLogicalWidth,
                   double devicePixelRatio) {
    if (requested) return *requested;
    const auto physical = static_cast<int>(std::lround(windowLogicalWidth * devicePixelRatio));
    return std::clamp(physical, kMinimumAutomaticWidth, kMaximumAutomaticWidth);
}

}  // namespace snoopwick
