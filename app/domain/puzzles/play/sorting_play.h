#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/puzzles/play/puzzle_play.h"
#include "domain/puzzles/play/tile.h"
#include "domain/puzzles/sorting_puzzle.h"

namespace snoopwick {

// One basket of the sorting view as it is shown now.
struct Basket {
    std::string emoji{};
    std::string label{};
    std::string contents{};  // the emoji of the pictures put in it, in the order they came
    TileState state = TileState::normal;  // `hinted` when a hint points at it
    bool tappable = false;                // a picture is chosen that it would take

    std::string spokenLabel() const {
        return "Basket: " + label + std::string(spokenSuffix(state));
    }

    bool operator==(const Basket&) const = default;
};

// Sorting: put every picture into the basket of its group, by choosing it and then a basket, or
// by dropping it on a basket.
class SortingPlay : public PuzzlePlay {
public:
    explicit SortingPlay(SortingPuzzle puzzle) : puzzle_(std::move(puzzle)) {}

    std::string instruction() const override;
    // The instruction and the baskets' names.
    std::string spokenTask() const override;
    // The pictures still to sort, in their order; a tile's id is its picture's place, from 1.
    std::vector<Tile> pictures() const;
    std::vector<Basket> baskets() const;
    // The first step's help line; empty at other steps or when nothing is left to sort.
    std::string hintText() const;

    PlayStep choose(int picture);
    // Puts the chosen picture into the basket; nothing happens while no picture is chosen.
    PlayStep tapBasket(int basket);
    // Puts a dragged picture into the basket, chosen or not.
    PlayStep drop(int picture, int basket);

private:
    bool isPlaced(int picture) const;
    // The picture that hints talk about: the chosen one, else the first still to sort.
    std::optional<int> hintSubject() const;

    SortingPuzzle puzzle_;
    std::vector<std::pair<int, int>> placed_;  // (picture, basket), in the order they were placed
    std::optional<int> chosen_;
};

}  // namespace snoopwick
