/*
 * Describes the columns of a target chip for QML and loads chips and scene from the play state.
 */
#include "puzzles/hidden_object_view_model.h"

#include <QString>

namespace snoopwick {

HiddenObjectViewModel::HiddenObjectViewModel(HiddenObjectPuzzle puzzle, QObject* parent)
    : PuzzleViewModel(play_, parent),
      play_(std::move(puzzle)),
      chips_(
          {
              {"emoji", [](const TargetChip& c) { return QVariant(QString::fromStdString(c.emoji)); }},
              {"name", [](const TargetChip& c) { return QVariant(QString::fromStdString(c.name)); }},
              {"found", [](const TargetChip& c) { return QVariant(c.found); }},
          },
          [](const TargetChip&, int index) { return index; }) {
    // Called here, not by the base, whose constructor runs before play_ and the row models exist.
    refresh();
}

void HiddenObjectViewModel::refresh() {
    chips_.setRows(play_.chips());
    scene_.setRows(play_.scene());
}

}  // namespace snoopwick
