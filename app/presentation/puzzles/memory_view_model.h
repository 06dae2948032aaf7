#pragma once

#include <QAbstractItemModel>

#include "app/app_export.h"
#include "domain/puzzles/play/memory_play.h"
#include "puzzles/puzzle_view_model.h"
#include "puzzles/tile_rows.h"

namespace snoopwick {

// Memory: the cards, numbered from 1. Its one timer turns two different cards back or ends a
// peek; it goes with the view model, so it never fires into a later puzzle.
class SNOOPWICK_APP_EXPORT MemoryViewModel : public snoopwick::PuzzleViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen makes the view of its puzzle")
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(QAbstractItemModel* cards READ cards CONSTANT)

public:
    MemoryViewModel(MemoryPuzzle puzzle, QObject* parent = nullptr);

    int columns() const { return play_.columns(); }
    QAbstractItemModel* cards() { return &cards_; }

    Q_INVOKABLE void tapCard(int tileId) { apply(play_.tapCard(tileId - 1)); }

private:
    void refresh() override { cards_.setRows(play_.cards()); }

    MemoryPlay play_;
    TileRows cards_;
};

}  // namespace snoopwick
