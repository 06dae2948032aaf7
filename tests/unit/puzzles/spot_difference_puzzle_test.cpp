/*
 * Sweeps the spot-the-difference generator over difficulties and seeds, and compares the left and
 * right grids cell by cell against the list of changed cells. Both grids are flat lists of columns
 * times rows entries, indexed by the same cell number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "domain/puzzles/spot_difference_puzzle.h"
#include "puzzle_test_helpers.h"

namespace snoopwick {
namespace {

TEST(SpotDifferencePuzzle, ChangedCellsShowPicturesMissingFromTheLeft) {
    testing::forEveryDifficultyAndSeed([](int difficulty, SeededRandom& random) {
        const auto puzzle = SpotDifferencePuzzle::generate(difficulty, random);
        const int columns = (std::array{3, 3, 4, 4, 4})[difficulty - 1];
        const int rows = (std::array{3, 3, 3, 4, 4})[difficulty - 1];
        const std::size_t differences = (std::array{2u, 3u, 3u, 4u, 4u})[difficulty - 1];
        EXPECT_EQ(puzzle.columns, columns);
        ASSERT_EQ(puzzle.left.size(), static_cast<std::size_t>(columns * rows));
        // The loop below indexes both grids with one counter, so unequal sizes must end the check
        // here.
        ASSERT_EQ(puzzle.right.size(), puzzle.left.size());
        ASSERT_EQ(puzzle.differences.size(), differences);
        const std::set<int> changed(puzzle.differences.begin(), puzzle.differences.end());
        EXPECT_EQ(changed.size(), differences);

        const auto leftNames = testing::namesOf(puzzle.left);
        const std::set<std::string> inLeft(leftNames.begin(), leftNames.end());
        EXPECT_EQ(inLeft.size(), puzzle.left.size());
        std::set<std::string> replacements;
        for (int cell = 0; cell < static_cast<int>(puzzle.left.size()); ++cell) {
            if (!changed.contains(cell)) {
                EXPECT_EQ(puzzle.right[cell], puzzle.left[cell]) << "cell " << cell;
                continue;
            }
            const std::string name(puzzle.right[cell].name);
            EXPECT_FALSE(inLeft.contains(name)) << name;
            replacements.insert(name);
        }
        // Replacements must differ from one another as well as from the left grid. A listed cell
        // outside the grid is never visited by the loop, so it too would leave this set short.
        EXPECT_EQ(replacements.size(), differences);
    });
}

}  // namespace
}  // namespace snoopwick
