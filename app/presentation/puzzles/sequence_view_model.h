#pragma once

#include <QAbstractItemModel>
#include <QString>

#include "app/app_export.h"
#include "domain/puzzles/play/sequence_play.h"
#include "puzzles/puzzle_view_model.h"
#include "puzzles/tile_rows.h"

namespace snoopwick {

// "What comes next?": the steps shown, with the missing one as their last tile, the rule once
// hinted, and the choices, numbered from 1.
class SNOOPWICK_APP_EXPORT SequenceViewModel : public snoopwick::PuzzleViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen makes the view of its puzzle")
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* steps READ steps CONSTANT)
    Q_PROPERTY(QAbstractItemModel* choices READ choices CONSTANT)
    // Pictures are drawn in the colour emoji font, numbers in the game's own.
    Q_PROPERTY(bool pictures READ pictures CONSTANT)

public:
    SequenceViewModel(SequencePuzzle puzzle, QObject* parent = nullptr);

    QString hintText() const { return QString::fromStdString(play_.hintText()); }
    QAbstractItemModel* steps() { return &steps_; }
    QAbstractItemModel* choices() { return &choices_; }
    bool pictures() const { return play_.ofPictures(); }

    Q_INVOKABLE void choose(int tileId) { apply(play_.choose(tileId - 1)); }

private:
    void refresh() override;

    SequencePlay play_;
    TileRows steps_;
    TileRows choices_;
};

}  // namespace snoopwick
