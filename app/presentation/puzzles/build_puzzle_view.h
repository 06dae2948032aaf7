#pragma once

#include <QObject>
#include <QUrl>

#include "domain/puzzles/puzzle_data.h"
#include "puzzles/puzzle_view_model.h"

namespace snoopwick {

// The view of a puzzle's kind: its view model, a child of `parent` with fresh play state, and the
// QML file that lays it out (it gets the model as its required property `view`). A kind is
// added with a line in each of the two functions.
PuzzleViewModel* buildPuzzleView(const PuzzleData& puzzle, QObject* parent);
QUrl viewSourceOf(PuzzleKind kind);

}  // namespace snoopwick
