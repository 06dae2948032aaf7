#pragma once

#include <set>
#include <string>
#include <vector>

#include "domain/puzzles/maze_puzzle.h"
#include "domain/puzzles/play/puzzle_play.h"

namespace snoopwick {

// Find the route: walk the detective from the top-left cell to the clue in the bottom-right one,
// a cell at a time through open passages. Hints drop dots along the route ahead.
class MazePlay : public PuzzlePlay {
public:
    explicit MazePlay(MazePuzzle maze) : maze_(std::move(maze)), position_(maze_.startCell) {}

    std::string instruction() const override;

    const MazePuzzle& maze() const { return maze_; }
    int position() const { return position_; }
    // The cells that the detective has left at least once.
    const std::set<int>& trail() const { return trail_; }
    // The next cells of the route to the clue, two more for each hint step; none without a hint.
    std::vector<int> hintCells() const;
    // Where the detective is, for a screen reader.
    std::string spokenLabel() const;

    // One cell in a direction (arrow pad or keys). A step off the maze does nothing at all; a step
    // into a wall says so.
    PlayStep step(int dx, int dy);
    // A tap on the drawing: only a cell right beside the detective, not diagonal, is a move.
    PlayStep tapCell(int column, int row);

private:
    bool inside(int column, int row) const;
    bool passageBetween(int from, int to) const;
    PlayStep moveTo(int cell);

    MazePuzzle maze_;
    int position_;
    std::set<int> trail_;
};

}  // namespace snoopwick
