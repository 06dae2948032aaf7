#pragma once

#include <QString>

#include "app/app_export.h"
#include "domain/puzzles/play/maze_play.h"
#include "puzzles/puzzle_view_model.h"

namespace snoopwick {

// The maze: where the detective is, for the drawing (MazeDrawing reads the rules' whole state
// through play()) and for screen readers, and the moves of the drawing, the arrow pad and the
// arrow keys.
class SNOOPWICK_APP_EXPORT MazeViewModel : public snoopwick::PuzzleViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen makes the view of its puzzle")
    Q_PROPERTY(QString spokenLabel READ spokenLabel NOTIFY changed)

public:
    MazeViewModel(MazePuzzle maze, QObject* parent = nullptr);

    const MazePlay& play() const { return play_; }
    QString spokenLabel() const { return QString::fromStdString(play_.spokenLabel()); }

    // One cell in a direction: (0, -1) is up, (1, 0) right.
    Q_INVOKABLE void step(int dx, int dy) { apply(play_.step(dx, dy)); }
    Q_INVOKABLE void tapCell(int column, int row) { apply(play_.tapCell(column, row)); }

private:
    void refresh() override {}

    MazePlay play_;
};

}  // namespace snoopwick
