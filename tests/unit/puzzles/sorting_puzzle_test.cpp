/*
 * Sweeps the sorting puzzle generator over difficulties and seeds, checking that the counts of
 * baskets and pictures fit the difficulty and that neither baskets nor picture names repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "domain/puzzles/sorting_puzzle.h"
#include "puzzle_test_helpers.h"

namespace snoopwick {
namespace {

TEST(SortingPuzzle, EveryBasketGetsTheSameNumberOfDistinctPictures) {
    testing::forEveryDifficultyAndSeed([](int difficulty, SeededRandom& random) {
        const auto puzzle = SortingPuzzle::generate(difficulty, random);
        const std::size_t groups = (std::array{2u, 2u, 3u, 3u, 3u})[difficulty - 1];
        const std::size_t pictures = (std::array{4u, 6u, 6u, 9u, 12u})[difficulty - 1];
        ASSERT_EQ(puzzle.groups.size(), groups);
        ASSERT_EQ(puzzle.items.size(), pictures);
        EXPECT_EQ(std::set(puzzle.groups.begin(), puzzle.groups.end()).size(), groups);
        const auto names = testing::namesOf(puzzle.items);
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), pictures);
        for (const ItemGroup group : puzzle.groups) {
            // Difficulty 4 puts 9 pictures in 3 baskets, so 3 in each. As these counts add up to
            // all the pictures, none can belong to a group without a basket.
            EXPECT_EQ(std::ranges::count(puzzle.items, group, &PuzzleItem::group),
                      static_cast<std::ptrdiff_t>(pictures / groups));
        }
    });
}

}  // namespace
}  // namespace snoopwick
