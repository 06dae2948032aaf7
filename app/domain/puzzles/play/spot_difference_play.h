#pragma once

#include <string>
#include <vector>

#include "domain/puzzles/play/grid_search.h"
#include "domain/puzzles/play/puzzle_play.h"
#include "domain/puzzles/play/tile.h"
#include "domain/puzzles/spot_difference_puzzle.h"

namespace snoopwick {

// Spot the difference: two pictures of the same grid; the child taps, in the right-hand one, the
// cells that changed.
class SpotDifferencePlay : public PuzzlePlay {
public:
    explicit SpotDifferencePlay(SpotDifferencePuzzle puzzle)
        : puzzle_(std::move(puzzle)), search_(puzzle_.columns, puzzle_.differences) {}

    // Counts the differences and those found so far.
    std::string instruction() const override;
    int columns() const { return puzzle_.columns; }
    // The left-hand picture, only shown; a found difference is marked in it too.
    std::vector<Tile> before() const;
    // The right-hand picture, where the child taps and where the hints point.
    std::vector<Tile> after() const;

    PlayStep tapAfter(int cell);

private:
    SpotDifferencePuzzle puzzle_;
    GridSearch search_;
};

}  // namespace snoopwick
