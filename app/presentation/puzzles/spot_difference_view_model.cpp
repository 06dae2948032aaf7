/*
 * Copies both pictures from the rules into row models, once at construction and again after every
 * step.
 */
#include "puzzles/spot_difference_view_model.h"

namespace snoopwick {

SpotDifferenceViewModel::SpotDifferenceViewModel(SpotDifferencePuzzle puzzle, QObject* parent)
    : PuzzleViewModel(play_, parent), play_(std::move(puzzle)) {
    refresh();
}

void SpotDifferenceViewModel::refresh() {
    before_.setRows(play_.before());
    after_.setRows(play_.after());
}

}  // namespace snoopwick
