/*
 * Deals memory puzzles across the helper's difficulties and seeds and checks that the board size,
 * the column count and the pairing of the cards agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "domain/puzzles/memory_puzzle.h"
#include "puzzle_test_helpers.h"

namespace snoopwick {
namespace {

TEST(MemoryPuzzle, DealsEveryPictureExactlyTwice) {
    testing::forEveryDifficultyAndSeed([](int difficulty, SeededRandom& random) {
        const auto puzzle = MemoryPuzzle::generate(difficulty, random);
        const int pairs = (std::array{3, 4, 6, 6, 8})[difficulty - 1];
        EXPECT_EQ(puzzle.columns, pairs > 3 ? 4 : 3);
        ASSERT_EQ(puzzle.cards.size(), static_cast<std::size_t>(2 * pairs));
        std::map<std::string_view, int> copies;
        for (const PuzzleItem& card : puzzle.cards) ++copies[card.emoji];
        // The number of distinct pictures and two copies of each are checked together: difficulty
        // 3 needs 6 pictures on 12 cards in 4 columns.
        EXPECT_EQ(copies.size(), static_cast<std::size_t>(pairs));
        for (const auto& [emoji, count] : copies) EXPECT_EQ(count, 2) << emoji;
    });
}

}  // namespace
}  // namespace snoopwick
