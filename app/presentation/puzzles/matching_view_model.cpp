/*
 * Loads the current round's clue and options into the row models.
 */
#include "puzzles/matching_view_model.h"

namespace snoopwick {

MatchingViewModel::MatchingViewModel(MatchingPuzzle puzzle, QObject* parent)
    : PuzzleViewModel(play_, parent), play_(std::move(puzzle)) {
    refresh();
}

void MatchingViewModel::refresh() {
    const auto clue = play_.clueCard();
    // With no clue, the empty vector clears the card left by an earlier round.
    clueCard_.setRows(clue ? std::vector<Tile>{*clue} : std::vector<Tile>{});
    options_.setRows(play_.options());
}

}  // namespace snoopwick
