#include "puzzles/maze_fit.h"

#include <algorithm>

#include "core/theme.h"

namespace snoopwick {

namespace {

// The arrow pad is three buttons square, one gap from the maze.
qreal padSide() {
    return 3 * theme().lengths.arrowButton;
}

qreal gap() {
    return theme().lengths.spacingL;
}

}  // namespace

void MazeFit::setAvailableWidth(qreal width) {
    if (width == width_) return;
    width_ = width;
    emit changed();
}

void MazeFit::setAvailableHeight(qreal height) {
    if (height == height_) return;
    height_ = height;
    emit changed();
}

qreal MazeFit::sideAbove() const {
    if (height_ <= 0) return width_;
    return std::min(width_, height_ - padSide() - gap());
}

qreal MazeFit::sideBeside() const {
    if (height_ <= 0) return 0;
    return std::min(width_ - padSide() - gap(), height_);
}

bool MazeFit::padBeside() const {
    // Below while the square reaches its largest side that way.
    return sideAbove() < theme().lengths.mazeMaxSide && sideBeside() > sideAbove();
}

qreal MazeFit::side() const {
    const qreal fitting = padBeside() ? sideBeside() : sideAbove();
    return std::clamp(fitting, theme().lengths.mazeMinSide, theme().lengths.mazeMaxSide);
}

}  // namespace snoopwick
