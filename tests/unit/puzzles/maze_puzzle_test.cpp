#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "domain/puzzles/maze_puzzle.h"
#include "puzzle_test_helpers.h"

namespace snoopwick {
namespace {

// True when the maze has a passage between two cells, without wrapping around a row's end.
bool joined(const MazePuzzle& maze, int a, int b) {
    if (a > b) std::swap(a, b);
    if (b == a + 1) return a % maze.size != maze.size - 1 && maze.openRight[a];
    if (b == a + maze.size) return maze.openDown[a];
    return false;
}

TEST(MazePuzzle, IsASpanningTreeAndEveryRouteFollowsOpenPassages) {
    testing::forEveryDifficultyAndSeed([](int difficulty, SeededRandom& random) {
        const auto maze = MazePuzzle::generate(difficulty, random);
        const int size = difficulty + 3;
        const int cells = size * size;
        ASSERT_EQ(maze.size, size);
        ASSERT_EQ(maze.openRight.size(), static_cast<std::size_t>(cells));
        ASSERT_EQ(maze.openDown.size(), static_cast<std::size_t>(cells));
        EXPECT_EQ(maze.startCell, 0);
        EXPECT_EQ(maze.goalCell, cells - 1);
        for (int row = 0; row < size; ++row) EXPECT_FALSE(maze.openRight[row * size + size - 1]);
        for (int column = 0; column < size; ++column) {
            EXPECT_FALSE(maze.openDown[(size - 1) * size + column]);
        }
        const auto passages =
            std::ranges::count(maze.openRight, true) + std::ranges::count(maze.openDown, true);
        EXPECT_EQ(passages, cells - 1);  // with every cell reached: a spanning tree

        // Every cell reaches the goal through open passages.
        std::vector<bool> reached(cells);
        std::vector<int> frontier = {maze.goalCell};
        reached[maze.goalCell] = true;
        while (!frontier.empty()) {
            const int cell = frontier.back();
            frontier.pop_back();
            for (const int next : {cell - 1, cell + 1, cell - size, cell + size}) {
                if (next < 0 || next >= cells || reached[next] || !joined(maze, cell, next))
                    continue;
                reached[next] = true;
                frontier.push_back(next);
            }
        }
        EXPECT_EQ(std::ranges::count(reached, true), cells);

        // Routes from the corners walk open passages, from their cell to the goal, without loops.
        for (const int cell : {maze.startCell, size - 1, cells - size}) {
            const auto route = maze.routeFrom(cell);
            ASSERT_FALSE(route.empty()) << "cell " << cell;
            EXPECT_EQ(route.front(), cell);
            EXPECT_EQ(route.back(), maze.goalCell);
            for (std::size_t i = 1; i < route.size(); ++i) {
                ASSERT_TRUE(joined(maze, route[i - 1], route[i]))
                    << "step " << route[i - 1] << " to " << route[i];
            }
            auto visited = route;
            std::ranges::sort(visited);
            EXPECT_EQ(std::ranges::adjacent_find(visited), visited.end());
        }
        EXPECT_EQ(maze.routeFrom(maze.goalCell), std::vector<int>{maze.goalCell});
        EXPECT_TRUE(maze.routeFrom(-1).empty());
        EXPECT_TRUE(maze.routeFrom(cells).empty());
    });
}

TEST(MazePuzzle, RouteNeverWrapsFromTheLastColumnToTheNextRow) {
    // 0 1     0-1 and 0-2 open, 1 down to 3 open; a stray "right" flag on cell 1 must not join it
    // 2 3     to cell 2 at the start of the next row.
    const MazePuzzle maze{2, {true, true, false, false}, {true, true, false, false}, 0, 3};
    EXPECT_EQ(maze.routeFrom(2), (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(maze.routeFrom(0), (std::vector<int>{0, 1, 3}));
}

}  // namespace
}  // namespace snoopwick
