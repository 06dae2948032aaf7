/*
 * Computes the rectangles of a maze drawing from the number of cells per side and the side of the
 * square; no call changes any state. Cells are numbered row by row from the top left, and the
 * other measures follow from the cell size.
 */
#include "puzzles/maze_layout.h"

#include <algorithm>
#include <cmath>

namespace snoopwick {

qreal MazeLayout::lineWidth() const {
    return std::clamp(0.1 * cellSize(), 3.0, 7.0);
}

// Needs a positive size: in a maze of 4, cell 6 is column 2, row 1.
QRectF MazeLayout::cellRect(int cell) const {
    const qreal cellSide = cellSize();
    return {(cell % size_) * cellSide, (cell / size_) * cellSide, cellSide, cellSide};
}

QRectF MazeLayout::trailSquare(int cell) const {
    const qreal inset = 0.3 * cellSize();
    return cellRect(cell).adjusted(inset, inset, -inset, -inset);
}

std::optional<std::pair<int, int>> MazeLayout::cellAt(QPointF point) const {
    // The right and bottom edges count as outside, so that x = side_ does not give column size_.
    if (size_ <= 0 || point.x() < 0 || point.y() < 0 || point.x() >= side_ || point.y() >= side_)
        return std::nullopt;
    const qreal cellSide = cellSize();
    return std::pair{static_cast<int>(std::floor(point.x() / cellSide)),
                     static_cast<int>(std::floor(point.y() / cellSide))};
}

QRectF MazeLayout::wallRect(QPointF from, QPointF to) const {
    const qreal half = lineWidth() / 2;
    // With line width 7, a wall from (100, 0) to (100, 100) becomes x 96.5 to 103.5 and y -3.5 to
    // 103.5; the cut below brings the top back to 0.
    const QRectF wall = QRectF(from, to).normalized().adjusted(-half, -half, half, half);
    return wall.intersected(QRectF(0, 0, side_, side_));
}

std::vector<QRectF> MazeLayout::walls(const MazePuzzle& maze) const {
    std::vector<QRectF> rects;
    if (size_ <= 0) return rects;
    // The border lies wholly inside the square, as thick as an inner wall.
    const qreal line = lineWidth();
    rects.push_back({0, 0, side_, line});
    rects.push_back({0, side_ - line, side_, line});
    rects.push_back({0, 0, line, side_});
    rects.push_back({side_ - line, 0, line, side_});

    const qreal cellSide = cellSize();
    for (int cell = 0; cell < size_ * size_; ++cell) {
        const int column = cell % size_;
        const int row = cell / size_;
        const qreal right = (column + 1) * cellSide;
        const qreal bottom = (row + 1) * cellSide;
        // Each inner wall comes from the cell to its left or above it, so none is listed twice.
        if (column < size_ - 1 && !maze.openRight[cell])
            rects.push_back(wallRect({right, row * cellSide}, {right, bottom}));
        if (row < size_ - 1 && !maze.openDown[cell])
            rects.push_back(wallRect({column * cellSide, bottom}, {right, bottom}));
    }
    return rects;
}

}  // namespace snoopwick
