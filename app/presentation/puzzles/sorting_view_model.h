#pragma once

#include <QAbstractItemModel>
#include <QString>

#include "app/app_export.h"
#include "domain/puzzles/play/sorting_play.h"
#include "puzzles/puzzle_view_model.h"
#include "app/rows_model.h"
#include "puzzles/tile_rows.h"

namespace snoopwick {

// Sorting: the pictures still to sort (each keeping its number from 1), the baskets and the first
// hint's line. A basket's row has emoji, label, contents, tileState, tappable and spokenLabel;
// baskets are told apart by their place from 1.
class SNOOPWICK_APP_EXPORT SortingViewModel : public snoopwick::PuzzleViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen makes the view of its puzzle")
    Q_PROPERTY(QAbstractItemModel* pictures READ pictures CONSTANT)
    Q_PROPERTY(QAbstractItemModel* baskets READ baskets CONSTANT)
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed)

public:
    SortingViewModel(SortingPuzzle puzzle, QObject* parent = nullptr);

    QAbstractItemModel* pictures() { return &pictures_; }
    QAbstractItemModel* baskets() { return &baskets_; }
    QString hintText() const { return QString::fromStdString(play_.hintText()); }

    Q_INVOKABLE void choosePicture(int tileId) { apply(play_.choose(tileId - 1)); }
    Q_INVOKABLE void tapBasket(int basketId) { apply(play_.tapBasket(basketId - 1)); }
    Q_INVOKABLE void dropPicture(int tileId, int basketId) {
        apply(play_.drop(tileId - 1, basketId - 1));
    }

private:
    void refresh() override;

    SortingPlay play_;
    TileRows pictures_;
    RowsModel<Basket> baskets_;
};

}  // namespace snoopwick
