/*
 * Carves a maze and finds the way through it. generate walks from cell 0 into unvisited neighbours
 * and opens a passage with each step, while routeFrom searches those passages breadth first and
 * reads the path back from the goal. Both rely on one layout: a passage is stored with its left or
 * upper cell, so a step left or up uses the neighbour's entry.
 */
#include "domain/puzzles/maze_puzzle.h"

#include <algorithm>
#include <array>
#include <deque>

#include "domain/puzzles/generator_helpers.h"

namespace snoopwick {
namespace {

constexpr std::array<int, 5> kSizes = {4, 5, 6, 7, 8};

}  // namespace

MazePuzzle MazePuzzle::generate(int difficulty, SeededRandom& random) {
    const int size = forDifficulty(kSizes, difficulty);
    const int cells = size * size;
    MazePuzzle maze{size, std::vector<bool>(cells), std::vector<bool>(cells), 0, cells - 1};

    std::vector<bool> visited(cells);
    std::vector<int> stack = {0};
    visited[0] = true;
    std::array<int, 4> neighbours{};
    // The stack holds the path from cell 0 to the current cell, and a dead end pops back to the
    // last cell with a free neighbour. Each cell is pushed once, so a 4 × 4 maze gets 15 passages
    // and no loops.
    while (!stack.empty()) {
        const int cell = stack.back();
        const int column = cell % size;
        const int row = cell / size;
        int count = 0;
        // The order left, right, above, below is part of the maze a seed gives.
        if (column >= 1 && !visited[cell - 1]) neighbours[count++] = cell - 1;
        if (column < size - 1 && !visited[cell + 1]) neighbours[count++] = cell + 1;
        if (row > 0 && !visited[cell - size]) neighbours[count++] = cell - size;
        if (row < size - 1 && !visited[cell + size]) neighbours[count++] = cell + size;
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int next = neighbours[random.nextInt(count)];
        // With size 4, going from cell 5 to 4 sets openRight[4], and going from 5 to 1 sets
        // openDown[1].
        if (next == cell + 1) maze.openRight[cell] = true;
        if (next == cell - 1) maze.openRight[next] = true;
        if (next == cell + size) maze.openDown[cell] = true;
        if (next == cell - size) maze.openDown[next] = true;
        visited[next] = true;
        stack.push_back(next);
    }
    return maze;
}

std::vector<int> MazePuzzle::routeFrom(int cell) const {
    const int cells = size * size;
    if (cell < 0 || cell >= cells) return {};
    std::vector<int> predecessor(cells, -1);
    // The start is its own predecessor, which marks it as reached; -1 means not reached yet.
    predecessor[cell] = cell;
    std::deque<int> queue = {cell};
    while (!queue.empty()) {
        const int current = queue.front();
        queue.pop_front();
        if (current == goalCell) break;
        const bool firstColumn = current % size == 0;
        const bool lastColumn = current % size == size - 1;
        // A step joins the queue only through an open passage; the column checks keep a passage
        // from wrapping between the end of one row and the start of the next.
        const std::array<std::pair<int, bool>, 4> steps = {{
            {current + 1, !lastColumn && openRight[current]},
            {current - 1, !firstColumn && openRight[current - 1]},
            {current + size, current + size < cells && openDown[current]},
            {current - size, current - size >= 0 && openDown[current - size]},
        }};
        for (const auto& [next, passable] : steps) {
            if (!passable || predecessor[next] != -1) continue;
            predecessor[next] = current;
            queue.push_back(next);
        }
    }
    std::vector<int> route;
    if (predecessor[goalCell] == -1) return route;
    // Follows the predecessors back from the goal, hence the reverse below. Starting at the goal
    // skips the loop and gives a route of one cell.
    for (int at = goalCell; at != cell; at = predecessor[at]) route.push_back(at);
    route.push_back(cell);
    std::ranges::reverse(route);
    return route;
}

}  // namespace snoopwick
