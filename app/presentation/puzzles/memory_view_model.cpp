/*
 * Builds the rules from the dealt puzzle and fills the cards.
 */
#include "puzzles/memory_view_model.h"

namespace snoopwick {

MemoryViewModel::MemoryViewModel(MemoryPuzzle puzzle, QObject* parent)
    : PuzzleViewModel(play_, parent), play_(std::move(puzzle)) {
    refresh();
}

}  // namespace snoopwick
