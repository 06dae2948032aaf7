#pragma once

#include <QAbstractItemModel>

#include "app/app_export.h"
#include "domain/puzzles/play/spot_difference_play.h"
#include "puzzles/puzzle_view_model.h"
#include "puzzles/tile_rows.h"

namespace snoopwick {

// Spot the difference: the picture before, only shown, and the one after, whose cells are tapped
// by their number from 1. The instruction counts what is found.
class SNOOPWICK_APP_EXPORT SpotDifferenceViewModel : public snoopwick::PuzzleViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen makes the view of its puzzle")
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(QAbstractItemModel* before READ before CONSTANT)
    Q_PROPERTY(QAbstractItemModel* after READ after CONSTANT)

public:
    SpotDifferenceViewModel(SpotDifferencePuzzle puzzle, QObject* parent = nullptr);

    int columns() const { return play_.columns(); }
    QAbstractItemModel* before() { return &before_; }
    QAbstractItemModel* after() { return &after_; }

    Q_INVOKABLE void tapAfter(int tileId) { apply(play_.tapAfter(tileId - 1)); }

private:
    void refresh() override;

    SpotDifferencePlay play_;
    TileRows before_;
    TileRows after_;
};

}  // namespace snoopwick
