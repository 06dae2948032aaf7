#include "screens/case_board_layout.h"

#include <algorithm>

#include "core/theme.h"

namespace snoopwick::case_board {

double gridSpacing() {
    return buildTheme().spacing.l;
}

double gridWidth(double available) {
    return std::clamp(available, 0.0, buildTheme().widths.board);
}

int gridColumns(double available) {
    const double width = gridWidth(available);
    if (width < 520) return 1;
    if (width < 820) return 2;
    return 3;
}

double cardAspectRatio(int columns) {
    return columns == 1 ? 1.45 : 1.1;
}

}  // namespace snoopwick::case_board
