/*
 * Loads the play's pictures and answers into the list models, first at construction and again at
 * every refresh.
 */
#include "puzzles/counting_view_model.h"

namespace snoopwick {

CountingViewModel::CountingViewModel(CountingPuzzle puzzle, QObject* parent)
    : PuzzleViewModel(play_, parent), play_(std::move(puzzle)) {
    refresh();
}

void CountingViewModel::refresh() {
    pictures_.setRows(play_.pictures());
    answers_.setRows(play_.answers());
}

}  // namespace snoopwick
