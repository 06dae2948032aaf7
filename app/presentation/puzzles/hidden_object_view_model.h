#pragma once

#include <QAbstractItemModel>

#include "app/app_export.h"
#include "app/rows_model.h"
#include "domain/puzzles/play/hidden_object_play.h"
#include "puzzles/puzzle_view_model.h"
#include "puzzles/tile_rows.h"

namespace snoopwick {

// Hidden object: the chips of the things to find (a chip's row has emoji, name and found) and the
// scene, whose pictures are tapped by their number from 1.
class SNOOPWICK_APP_EXPORT HiddenObjectViewModel : public snoopwick::PuzzleViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen makes the view of its puzzle")
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(QAbstractItemModel* chips READ chips CONSTANT)
    Q_PROPERTY(QAbstractItemModel* scene READ scene CONSTANT)

public:
    HiddenObjectViewModel(HiddenObjectPuzzle puzzle, QObject* parent = nullptr);

    int columns() const { return play_.columns(); }
    QAbstractItemModel* chips() { return &chips_; }
    QAbstractItemModel* scene() { return &scene_; }

    Q_INVOKABLE void tapCell(int tileId) { apply(play_.tapCell(tileId - 1)); }

private:
    void refresh() override;

    HiddenObjectPlay play_;
    RowsModel<TargetChip> chips_;
    TileRows scene_;
};

}  // namespace snoopwick
