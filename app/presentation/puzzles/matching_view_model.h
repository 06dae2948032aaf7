#pragma once

#include <QAbstractItemModel>
#include <QString>

#include "app/app_export.h"
#include "domain/puzzles/play/matching_play.h"
#include "puzzles/puzzle_view_model.h"
#include "puzzles/tile_rows.h"

namespace snoopwick {

// Matching: the round's heading, its clue card (a list of one tile in a match round, of none in
// an odd-one-out round), the odd-one-out hint and the round's options, numbered from 1 in every
// round.
class SNOOPWICK_APP_EXPORT MatchingViewModel : public snoopwick::PuzzleViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen makes the view of its puzzle")
    Q_PROPERTY(QString roundHeading READ roundHeading NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* clueCard READ clueCard CONSTANT)
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* options READ options CONSTANT)

public:
    MatchingViewModel(MatchingPuzzle puzzle, QObject* parent = nullptr);

    QString roundHeading() const { return QString::fromStdString(play_.roundHeading()); }
    QAbstractItemModel* clueCard() { return &clueCard_; }
    QString hintText() const { return QString::fromStdString(play_.hintText()); }
    QAbstractItemModel* options() { return &options_; }

    Q_INVOKABLE void tapOption(int tileId) { apply(play_.tapOption(tileId - 1)); }

private:
    void refresh() override;

    MatchingPlay play_;
    TileRows clueCard_;
    TileRows options_;
};

}  // namespace snoopwick
