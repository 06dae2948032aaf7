/*
 * Shows a WordPlay to QML through two row models and passes taps and undo to it. Each move's
 * result goes to the base's apply(), while refresh() copies the play's tiles into the models.
 */
#pragma once

#include <QAbstractItemModel>

#include "app/app_export.h"
#include "domain/puzzles/play/word_play.h"
#include "puzzles/puzzle_view_model.h"
#include "puzzles/tile_rows.h"

namespace snoopwick {

// The word scramble: the answer's slots, the scrambled letters and the undo button.
class SNOOPWICK_APP_EXPORT WordViewModel : public snoopwick::PuzzleViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen makes the view of its puzzle")
    Q_PROPERTY(QAbstractItemModel* answerSlots READ answerSlots CONSTANT)
    Q_PROPERTY(QAbstractItemModel* letters READ letters CONSTANT)
    Q_PROPERTY(int wordLength READ wordLength CONSTANT)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)

public:
    WordViewModel(WordPuzzle puzzle, QObject* parent = nullptr);

    QAbstractItemModel* answerSlots() { return &slots_; }
    QAbstractItemModel* letters() { return &letters_; }
    // Counts the slot rows, which the constructor's refresh() has already filled; being CONSTANT,
    // the property has no change signal.
    int wordLength() const { return static_cast<int>(slots_.rows().size()); }
    bool canUndo() const { return play_.canUndo(); }

    // Tile ids start at 1, as TileRows reads 0 as no id; id 1 is the play's letter 0.
    Q_INVOKABLE void tapLetter(int tileId) { apply(play_.tapLetter(tileId - 1)); }
    Q_INVOKABLE void undo() { apply(play_.undo()); }

private:
    void refresh() override;

    WordPlay play_;
    TileRows slots_;
    TileRows letters_;
};

}  // namespace snoopwick
