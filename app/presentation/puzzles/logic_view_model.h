#pragma once

#include <QAbstractItemModel>
#include <QStringList>

#include "app/app_export.h"
#include "domain/puzzles/play/logic_play.h"
#include "puzzles/puzzle_view_model.h"
#include "app/rows_model.h"

namespace snoopwick {

// "Who did it?": the witness statements and the suspects' cards. A card's row has name, emoji,
// hat, holding ("holding 🍎 apple"), ruledOut, correct, tappable and spokenLabel; suspects are
// tapped by their place from 1.
class SNOOPWICK_APP_EXPORT LogicViewModel : public snoopwick::PuzzleViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen makes the view of its puzzle")
    Q_PROPERTY(QStringList statements READ statements CONSTANT)
    // The statements as one text, for the speaker beside them.
    Q_PROPERTY(QString spokenStatements READ spokenStatements CONSTANT)
    Q_PROPERTY(QAbstractItemModel* suspects READ suspects CONSTANT)

public:
    LogicViewModel(LogicPuzzle puzzle, QObject* parent = nullptr);

    QStringList statements() const;
    QString spokenStatements() const { return QString::fromStdString(play_.spokenStatements()); }
    QAbstractItemModel* suspects() { return &suspects_; }

    Q_INVOKABLE void tapSuspect(int suspectId) { apply(play_.tapSuspect(suspectId - 1)); }

private:
    void refresh() override { suspects_.setRows(play_.suspects()); }

    LogicPlay play_;
    RowsModel<SuspectCard> suspects_;
};

}  // namespace snoopwick
