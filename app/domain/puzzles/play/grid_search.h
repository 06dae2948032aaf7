#pragma once

#include <optional>
#include <set>
#include <vector>

#include "domain/puzzles/play/tile.h"

namespace snoopwick {

// The play state of a view in which the child looks for a few cells of a picture grid: which are
// found (in any order), the last wrong tap, and where the hint steps point: first at the whole row
// of the next cell still to find (in the record's order), then at that cell alone.
class GridSearch {
public:
    GridSearch(int columns, std::vector<int> sought)
        : columns_(columns), sought_(std::move(sought)) {}

    bool isSought(int cell) const;
    bool isFound(int cell) const { return found_.contains(cell); }
    int foundCount() const { return static_cast<int>(found_.size()); }
    bool allFound() const { return found_.size() == sought_.size(); }

    // Marks a sought cell found, or any other cell as the last wrong tap.
    void tap(int cell);

    // The look of a cell in the grid the child taps, at a hint step.
    TileState stateOf(int cell, int hintLevel) const;

private:
    // The first sought cell, in the record's order, that is not found yet.
    std::optional<int> next() const;
    bool hinted(int cell, int hintLevel) const;

    int columns_;
    std::vector<int> sought_;
    std::set<int> found_;
    std::optional<int> lastWrong_;
};

}  // namespace snoopwick
