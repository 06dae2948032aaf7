/*
 * Fills the row models of steps and choices from the rules after every step.
 */
#include "puzzles/sequence_view_model.h"

namespace snoopwick {

SequenceViewModel::SequenceViewModel(SequencePuzzle puzzle, QObject* parent)
    : PuzzleViewModel(play_, parent), play_(std::move(puzzle)) {
    // The base constructor cannot reach this override, so the first fill happens here.
    refresh();
}

void SequenceViewModel::refresh() {
    std::vector<Tile> steps = play_.shown();
    steps.push_back(play_.missingStep());
    steps_.setRows(std::move(steps));
    choices_.setRows(play_.choices());
}

}  // namespace snoopwick
