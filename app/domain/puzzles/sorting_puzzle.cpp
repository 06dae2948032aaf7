/*
 * Draws the baskets first, then an equal number of pictures for each, and mixes them all. At
 * difficulty 4, three baskets of three give nine pictures.
 */
#include "domain/puzzles/sorting_puzzle.h"

#include <array>

#include "domain/puzzles/generator_helpers.h"

namespace snoopwick {
namespace {

constexpr std::array<int, 5> kGroups = {2, 2, 3, 3, 3};
constexpr std::array<int, 5> kPicturesPerGroup = {2, 3, 2, 3, 4};

}  // namespace

SortingPuzzle SortingPuzzle::generate(int difficulty, SeededRandom& random) {
    SortingPuzzle puzzle;
    puzzle.groups = _pick(kItemGroups, forDifficulty(kGroups, difficulty), random);
    for (const ItemGroup group : puzzle.groups) {
        const auto picked =
            _pick(ItemBank::inGroup(group), forDifficulty(kPicturesPerGroup, difficulty), random);
        puzzle.items.insert(puzzle.items.end(), picked.begin(), picked.end());
    }
    // The pictures were added basket by basket, so without this their order would give the groups
    // away.
    random.shuffle(puzzle.items);
    return puzzle;
}

}  // namespace snoopwick
