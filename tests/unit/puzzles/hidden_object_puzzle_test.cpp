/*
 * Generates hidden object scenes for every difficulty and many seeds, and checks the grid size,
 * that no picture occurs twice, and that the targets are distinct cells which isTarget agrees
 * with.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "domain/puzzles/hidden_object_puzzle.h"
#include "puzzle_test_helpers.h"

namespace snoopwick {
namespace {

TEST(HiddenObjectPuzzle, SceneHasNoRepeatedPictureAndDistinctTargets) {
    testing::forEveryDifficultyAndSeed([](int difficulty, SeededRandom& random) {
        const auto puzzle = HiddenObjectPuzzle::generate(difficulty, random);
        // The tables are indexed from difficulty 1, so difficulty 5 reads the last entries: 7
        // columns by 5 rows, 35 cells, with 4 targets.
        const int columns = (std::array{5, 5, 6, 6, 7})[difficulty - 1];
        const int rows = (std::array{3, 4, 4, 5, 5})[difficulty - 1];
        const std::size_t targets = (std::array{2u, 2u, 3u, 3u, 4u})[difficulty - 1];
        EXPECT_EQ(puzzle.columns, columns);
        ASSERT_EQ(puzzle.items.size(), static_cast<std::size_t>(columns * rows));
        const auto names = testing::namesOf(puzzle.items);
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
        ASSERT_EQ(puzzle.targets.size(), targets);
        const std::set<int> targetCells(puzzle.targets.begin(), puzzle.targets.end());
        EXPECT_EQ(targetCells.size(), targets);
        // Runs one cell past both ends, so that isTarget must also answer false for -1 and for the
        // first number after the grid.
        for (int cell = -1; cell <= columns * rows; ++cell) {
            EXPECT_EQ(puzzle.isTarget(cell), targetCells.contains(cell)) << "cell " << cell;
        }
        EXPECT_GE(*targetCells.begin(), 0);
        EXPECT_LT(*targetCells.rbegin(), columns * rows);
    });
}

}  // namespace
}  // namespace snoopwick
