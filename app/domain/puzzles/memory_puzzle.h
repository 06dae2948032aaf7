#pragma once

#include <vector>

#include "domain/puzzles/item_bank.h"
#include "domain/puzzles/seeded_random.h"

namespace snoopwick {

// Face-down cards to turn over two at a time until every pair is found.
struct MemoryPuzzle {
    int columns = 0;
    std::vector<PuzzleItem> cards;  // every item exactly twice, in dealt order

    bool operator==(const MemoryPuzzle&) const = default;

    // 3, 4, 6, 6 and 8 pairs for difficulties 1 to 5; four columns once there are more than 3
    // pairs.
    static MemoryPuzzle generate(int difficulty, SeededRandom& random);
};

}  // namespace snoopwick
