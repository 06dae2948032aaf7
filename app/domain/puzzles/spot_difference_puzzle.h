#pragma once

#include <vector>

#include "domain/puzzles/item_bank.h"
#include "domain/puzzles/seeded_random.h"

namespace snoopwick {

// Two pictures of the same grid of items (row by row) that differ in a few cells.
struct SpotDifferencePuzzle {
    int columns = 0;
    std::vector<PuzzleItem> left;
    std::vector<PuzzleItem> right;  // `left`, except at the differences
    // Cells where `right` shows an item that appears nowhere in `left`, in the order drawn.
    std::vector<int> differences;

    bool operator==(const SpotDifferencePuzzle&) const = default;

    // 3 × 3 cells with 2 differences at difficulty 1 up to 4 × 4 with 4 at 5.
    static SpotDifferencePuzzle generate(int difficulty, SeededRandom& random);
};

}  // namespace snoopwick
