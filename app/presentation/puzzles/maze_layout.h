#pragma once

#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

#include "domain/puzzles/maze_puzzle.h"

namespace snoopwick {

// Where the parts of a maze drawing go in a square of `side`: the cells, the trail squares, the
// hint dots and the walls. Kept apart from the drawing so that a test can check the picture's
// geometry and the drawing only turns it into triangles.
class MazeLayout {
public:
    MazeLayout(int size, qreal side) : size_(size), side_(side) {}

    qreal cellSize() const { return size_ > 0 ? side_ / size_ : 0; }
    // The walls' line width: a tenth of a cell, between 3 and 7.
    qreal lineWidth() const;
    qreal dotRadius() const { return 0.16 * cellSize(); }
    // The size of the detective and the clue drawn in their cells.
    qreal markSize() const { return 0.6 * cellSize(); }

    QRectF cellRect(int cell) const;
    // A cell the detective has left: a square inset by 0.3 of a cell on every side.
    QRectF trailSquare(int cell) const;
    QPointF centreOf(int cell) const { return cellRect(cell).center(); }
    // The cell under a point of the square, as (column, row); none outside it.
    std::optional<std::pair<int, int>> cellAt(QPointF point) const;

    // The outer border, then the right side of every cell without a passage to the right (but the
    // last column) and the bottom side of every cell without a passage down (but the bottom row).
    // Each wall runs half a line width past its ends, so that walls meet without a notch; none
    // reaches outside the square.
    std::vector<QRectF> walls(const MazePuzzle& maze) const;

private:
    QRectF wallRect(QPointF from, QPointF to) const;

    int size_;
    qreal side_;
};

}  // namespace snoopwick
