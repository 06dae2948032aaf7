/*
 * Works out the case board's measures from the theme and the flat list of rows that the board
 * shows. Column limits are compared with the clamped grid width, not with the raw available width.
 */
#include "screens/case_board_layout.h"

#include <algorithm>

#include "core/theme.h"

namespace snoopwick::case_board {

double gridSpacing() {
    return theme().lengths.spacingL;
}

double gridWidth(double available) {
    return std::clamp(available, 0.0, theme().lengths.boardWidth);
}

int gridColumns(double available) {
    const double width = gridWidth(available);
    if (width < theme().lengths.boardTwoColumnsFrom) return 1;
    if (width < theme().lengths.boardThreeColumnsFrom) return 2;
    return 3;
}

double cardAspectRatio(int columns) {
    return columns == 1 ? 1.45 : 1.1;
}

// Packs of 5 and 2 cases in 3 columns give the heading, pack 0, cards 0 to 2, cards 3 and 4, pack
// 1, cards 5 and 6. A pack without cases keeps its header row. `columns` must be at least 1, or
// the inner loop would not advance.
std::vector<BoardRow> boardRows(const std::vector<int>& casesPerPack, int columns) {
    std::vector<BoardRow> rows{{BoardRow::Kind::heading}};
    int firstCard = 0;
    for (int pack = 0; pack < static_cast<int>(casesPerPack.size()); ++pack) {
        rows.push_back({BoardRow::Kind::pack, pack});
        const int cases = casesPerPack[static_cast<std::size_t>(pack)];
        for (int first = 0; first < cases; first += columns)
            rows.push_back({BoardRow::Kind::cards, pack, firstCard + first,
                            std::min(columns, cases - first)});
        firstCard += cases;
    }
    return rows;
}

}  // namespace snoopwick::case_board
