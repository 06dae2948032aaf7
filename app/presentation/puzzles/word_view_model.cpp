/*
 * Copies the play's answer slots and letters into the two row models, first at construction, then
 * whenever refresh() runs.
 */
#include "puzzles/word_view_model.h"

namespace snoopwick {

WordViewModel::WordViewModel(WordPuzzle puzzle, QObject* parent)
    : PuzzleViewModel(play_, parent), play_(std::move(puzzle)) {
    refresh();
}

void WordViewModel::refresh() {
    slots_.setRows(play_.answerSlots());
    letters_.setRows(play_.letters());
}

}  // namespace snoopwick
