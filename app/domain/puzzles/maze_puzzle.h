#pragma once

#include <vector>

#include "domain/puzzles/seeded_random.h"

namespace snoopwick {

// A square maze whose passages form a spanning tree: exactly one route joins any two cells.
// Cells are numbered row by row from the top-left: cell r * size + c is in row r, column c.
struct MazePuzzle {
    int size = 0;                 // cells per side
    std::vector<bool> openRight;  // passage from cell i to i + 1; never from the last column
    std::vector<bool> openDown;   // passage from cell i to i + size; never from the bottom row
    int startCell = 0;            // top-left
    int goalCell = 0;             // bottom-right, size * size - 1

    // The cells of the one route from `cell` to the goal, both ends included; empty for a cell
    // outside the maze.
    std::vector<int> routeFrom(int cell) const;

    bool operator==(const MazePuzzle&) const = default;

    // 4 × 4 cells at difficulty 1 up to 8 × 8 at 5, carved by a randomised depth-first search.
    static MazePuzzle generate(int difficulty, SeededRandom& random);
};

}  // namespace snoopwick
