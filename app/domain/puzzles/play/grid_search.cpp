/*
 * Keeps track of a search for given cells in a grid. tap records hits and the latest miss, next
 * picks the cell that hints aim at, and stateOf merges all of it into one look, where found beats
 * wrong and wrong beats hinted.
 */
#include "domain/puzzles/play/grid_search.h"

#include <algorithm>

namespace snoopwick {

bool GridSearch::isSought(int cell) const {
    return std::ranges::find(sought_, cell) != sought_.end();
}

void GridSearch::tap(int cell) {
    if (isSought(cell)) {
        found_.insert(cell);
        lastWrong_.reset();
    } else {
        lastWrong_ = cell;
    }
}

std::optional<int> GridSearch::next() const {
    for (const int cell : sought_)
        if (!found_.contains(cell)) return cell;
    return std::nullopt;
}

bool GridSearch::hinted(int cell, int hintLevel) const {
    const std::optional<int> target = next();
    if (!target || hintLevel == 0) return false;
    // Integer division gives the row: with 5 columns and target 7, cells 5 to 9 light up.
    if (hintLevel == 1) return cell / columns_ == *target / columns_;
    return cell == *target;
}

TileState GridSearch::stateOf(int cell, int hintLevel) const {
    if (isFound(cell)) return TileState::correct;
    if (lastWrong_ == cell) return TileState::wrong;
    if (hinted(cell, hintLevel)) return TileState::hinted;
    return TileState::normal;
}

}  // namespace snoopwick
