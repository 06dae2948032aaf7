#pragma once

namespace snoopwick::case_board {

// Between cards, both ways.
double gridSpacing();
// The width the card grid takes from what is available: all of it, up to the board's width.
double gridWidth(double available);
// 1 column below 520 px of grid width, 2 below 820, 3 from there on.
int gridColumns(double available);
// Card width to height: wider cards in a single column.
double cardAspectRatio(int columns);

}  // namespace snoopwick::case_board
