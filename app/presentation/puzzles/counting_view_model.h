#pragma once

#include <QAbstractItemModel>
#include <QString>

#include "app/app_export.h"
#include "domain/puzzles/play/counting_play.h"
#include "puzzles/puzzle_view_model.h"
#include "puzzles/tile_rows.h"

namespace snoopwick {

// Counting: the pictures (with the "+" of an addition as a gap row), the tip once hinted and the
// answer buttons.
class SNOOPWICK_APP_EXPORT CountingViewModel : public snoopwick::PuzzleViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen makes the view of its puzzle")
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* pictures READ pictures CONSTANT)
    Q_PROPERTY(QAbstractItemModel* answers READ answers CONSTANT)

public:
    CountingViewModel(CountingPuzzle puzzle, QObject* parent = nullptr);

    QString hintText() const { return QString::fromStdString(play_.hintText()); }
    QAbstractItemModel* pictures() { return &pictures_; }
    QAbstractItemModel* answers() { return &answers_; }

    Q_INVOKABLE void chooseAnswer(int tileId) { apply(play_.chooseOption(tileId - 1)); }

private:
    void refresh() override;

    CountingPlay play_;
    TileRows pictures_;
    TileRows answers_;
};

}  // namespace snoopwick
