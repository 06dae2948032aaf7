/*
 * Shows the sorting rules as two row models, pictures and baskets, both refilled after every step.
 */
#include "puzzles/sorting_view_model.h"

namespace snoopwick {

// Each name in the list is a role with its getter; strings become QString and the state a plain
// int for QML. The last function keys a basket by its place, so its key stays the same when its
// contents change.
SortingViewModel::SortingViewModel(SortingPuzzle puzzle, QObject* parent)
    : PuzzleViewModel(play_, parent),
      play_(std::move(puzzle)),
      baskets_(
          {
              {"emoji", [](const Basket& b) { return QVariant(QString::fromStdString(b.emoji)); }},
              {"label", [](const Basket& b) { return QVariant(QString::fromStdString(b.label)); }},
              {"contents",
               [](const Basket& b) { return QVariant(QString::fromStdString(b.contents)); }},
              {"tileState", [](const Basket& b) { return QVariant(static_cast<int>(b.state)); }},
              {"tappable", [](const Basket& b) { return QVariant(b.tappable); }},
              {"spokenLabel",
               [](const Basket& b) { return QVariant(QString::fromStdString(b.spokenLabel())); }},
          },
          [](const Basket&, int index) { return index; }) {
    refresh();
}

void SortingViewModel::refresh() {
    pictures_.setRows(play_.pictures());
    baskets_.setRows(play_.baskets());
}

}  // namespace snoopwick
