/*
 * Hands the dealt maze to its rules; no rows need filling.
 */
#include "puzzles/maze_view_model.h"

namespace snoopwick {

MazeViewModel::MazeViewModel(MazePuzzle maze, QObject* parent)
    : PuzzleViewModel(play_, parent), play_(std::move(maze)) {}

}  // namespace snoopwick
