#pragma once

#include <vector>

namespace snoopwick::case_board {

// Between cards, both ways.
double gridSpacing();
// The width the card grid takes from what is available: all of it, up to the board's width.
double gridWidth(double available);
// 1 column below 520 px of grid width, 2 below 820, 3 from there on.
int gridColumns(double available);
// Card width to height: wider cards in a single column.
double cardAspectRatio(int columns);

// One row of the case board's list, top to bottom.
struct BoardRow {
    enum class Kind { heading, pack, cards };
    Kind kind;
    int pack = -1;       // which pack, for pack and cards rows
    int firstCard = 0;   // cards rows: the first card's place among all cards of all packs
    int cardCount = 0;

    bool operator==(const BoardRow&) const = default;
};

// The heading, then for each pack its header and its cards, `columns` to a row.
std::vector<BoardRow> boardRows(const std::vector<int>& casesPerPack, int columns);

}  // namespace snoopwick::case_board
