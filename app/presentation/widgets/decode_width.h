#pragma once

#include <optional>

namespace snoopwick {

// The width in physical pixels at which a pack picture is decoded: the caller's width when it
// gives one, otherwise the window's width in physical pixels kept within 320…1600, so that a
// large scene never costs memory for pixels that cannot be seen.
int decodeWidthFor(std::optional<int> requested, double windowLogicalWidth,
                   double devicePixelRatio);

}  // namespace snoopwick
