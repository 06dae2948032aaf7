/*
 * Walks the detective through the maze. Arrow steps and taps both end in moveTo, which tests the
 * passage, extends the trail and finishes at the goal. They check the edges by column and row
 * first, because one cell right of the last column would otherwise be the number of the next row's
 * first cell.
 */
#include "domain/puzzles/play/maze_play.h"

#include <algorithm>
#include <cstdlib>

namespace snoopwick {

std::string MazePlay::instruction() const {
    return "Guide the detective \U0001F575\uFE0F to the clue \U0001F50D. Tap a square next to you, "
           "use the arrows, or your keyboard arrow keys.";
}

std::vector<int> MazePlay::hintCells() const {
    if (hintLevel() == 0) return {};
    // The route starts at the detective's cell, so there is an element to erase even at the goal.
    // At level 2 up to four cells remain, or three if the goal is three steps away.
    std::vector<int> route = maze_.routeFrom(position_);
    route.erase(route.begin());  // the detective's own cell
    // Near the goal fewer cells are left than the hint would show.
    route.resize(std::min<std::size_t>(route.size(), 2 * hintLevel()));
    return route;
}

std::string MazePlay::spokenLabel() const {
    return "Maze. You are at row " + std::to_string(position_ / maze_.size + 1) + ", column " +
           std::to_string(position_ % maze_.size + 1) + ". The clue is at the bottom right.";
}

bool MazePlay::inside(int column, int row) const {
    return column >= 0 && column < maze_.size && row >= 0 && row < maze_.size;
}

bool MazePlay::passageBetween(int from, int to) const {
    const int size = maze_.size;
    const int column = from % size;
    // The column checks keep a step from wrapping between the end of one row and the next.
    if (to == from + 1) return column < size - 1 && maze_.openRight[from];
    if (to == from - 1) return column > 0 && maze_.openRight[to];
    // A step of size keeps the column, so only the top and bottom edges need a test.
    if (to == from + size) return to < size * size && maze_.openDown[from];
    if (to == from - size) return to >= 0 && maze_.openDown[to];
    return false;
}

PlayStep MazePlay::moveTo(int cell) {
    if (done()) return {};
    if (!passageBetween(position_, cell)) return wrong("Bonk! A wall is in the way.");
    // The cell being left joins the trail; a bump into a wall returns earlier and leaves no mark.
    trail_.insert(position_);
    position_ = cell;
    if (position_ == maze_.goalCell) return finish("You made it to the clue!");
    return {};
}

PlayStep MazePlay::step(int dx, int dy) {
    const int column = position_ % maze_.size + dx;
    const int row = position_ / maze_.size + dy;
    if (!inside(column, row)) return {};
    return moveTo(row * maze_.size + column);
}

PlayStep MazePlay::tapCell(int column, int row) {
    if (!inside(column, row)) return {};
    const int distance =
        std::abs(column - position_ % maze_.size) + std::abs(row - position_ / maze_.size);
    // 0 is the detective's own cell and 2 or more is diagonal or farther off; such taps are
    // ignored without the wall message.
    if (distance != 1) return {};
    return moveTo(row * maze_.size + column);
}

}  // namespace snoopwick
