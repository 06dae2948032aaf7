#pragma once

#include <vector>

#include "domain/puzzles/item_bank.h"
#include "domain/puzzles/seeded_random.h"

namespace snoopwick {

// A scene of distinct pictures (row by row) in which a few must be found, one after another.
struct HiddenObjectPuzzle {
    int columns = 0;
    std::vector<PuzzleItem> items;  // the scene, no picture twice
    std::vector<int> targets;       // distinct cells, in the order the child is asked for them

    bool isTarget(int cell) const;

    bool operator==(const HiddenObjectPuzzle&) const = default;

    // 5 × 3 cells with 2 targets at difficulty 1 up to 7 × 5 with 4 at 5.
    static HiddenObjectPuzzle generate(int difficulty, SeededRandom& random);
};

}  // namespace snoopwick
