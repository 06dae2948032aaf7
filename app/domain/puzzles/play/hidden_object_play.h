#pragma once

#include <string>
#include <vector>

#include "domain/puzzles/hidden_object_puzzle.h"
#include "domain/puzzles/play/grid_search.h"
#include "domain/puzzles/play/puzzle_play.h"
#include "domain/puzzles/play/tile.h"

namespace snoopwick {

// One chip of the list of things to find.
struct TargetChip {
    std::string emoji{};
    std::string name{};
    bool found = false;  // green, with the name struck through

    bool operator==(const TargetChip&) const = default;
};

// Hidden object: find the listed pictures in the scene, in any order.
class HiddenObjectPlay : public PuzzlePlay {
public:
    explicit HiddenObjectPlay(HiddenObjectPuzzle puzzle)
        : puzzle_(std::move(puzzle)), search_(puzzle_.columns, puzzle_.targets) {}

    std::string instruction() const override;
    // "Find these things:" and the things to find.
    std::string spokenTask() const override;
    int columns() const { return puzzle_.columns; }
    // The things to find, in the order the record asks for them.
    std::vector<TargetChip> chips() const;
    std::vector<Tile> scene() const;

    PlayStep tapCell(int cell);

private:
    HiddenObjectPuzzle puzzle_;
    GridSearch search_;
};

}  // namespace snoopwick
