#pragma once

#include <optional>

namespace snoopwick {

// The width in physical pixels at which a pack picture is decoded: the caller's width when it
// gives one, otherwise the window's width in physical pixels kept within 320…1600, so that a
// large scene never costs memory for pixels that cannot be seen.
int decodeWidthFor(std::optional<int> requested, double windowLogicalWidth,
                   double devicePixelRatio);

// The width in physical pixels at which a picture that fills a box is decoded: the box's width
// rounded up to a step, so that a layout that moves a little decodes nothing again, kept within
// the same bounds and never wider than the caller's width when it gives one.
int decodeWidthForBox(double boxLogicalWidth, double devicePixelRatio,
                      std::optional<int> atMost = std::nullopt);

}  // namespace snoopwick
