#pragma once

#include <set>
#include <string>
#include <vector>

#include "domain/puzzles/counting_puzzle.h"
#include "domain/puzzles/play/puzzle_play.h"
#include "domain/puzzles/play/tile.h"

namespace snoopwick {

// Counting: count the pictures and press the button with the number. Hints light up the pictures
// to count, show the counting tip, fade one wrong button and number all but the last few.
class CountingPlay : public PuzzlePlay {
public:
    explicit CountingPlay(CountingPuzzle puzzle) : puzzle_(std::move(puzzle)) {}

    std::string instruction() const override { return puzzle_.question; }
    // "Hint: {tip}" from the second step on; empty before.
    std::string hintText() const;
    // The pictures in order; the gap of an addition is a `gap` entry.
    std::vector<Tile> pictures() const;
    // One button per option, in order.
    std::vector<Tile> answers() const;

    PlayStep chooseOption(int index);

private:
    bool fadedByHint(int option) const;

    CountingPuzzle puzzle_;
    std::set<int> tried_;  // wrong numbers chosen
};

}  // namespace snoopwick
