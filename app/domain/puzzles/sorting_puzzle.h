#pragma once

#include <vector>

#include "domain/puzzles/item_bank.h"
#include "domain/puzzles/seeded_random.h"

namespace snoopwick {

// Pictures to put into the basket of their group.
struct SortingPuzzle {
    std::vector<ItemGroup> groups;  // the baskets, in the order shown
    std::vector<PuzzleItem> items;  // in the order shown; each belongs to one of the groups

    bool operator==(const SortingPuzzle&) const = default;

    // 4, 6, 6, 9 and 12 pictures in two or three baskets for difficulties 1 to 5.
    static SortingPuzzle generate(int difficulty, SeededRandom& random);
};

}  // namespace snoopwick
