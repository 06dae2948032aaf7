/*
 * Derives the grid's measures from the available width on every read, so nothing but that width is
 * stored.
 */
#include "screens/case_grid_layout.h"

#include <algorithm>

#include "screens/case_board_layout.h"

namespace snoopwick {

void CaseGridLayout::setAvailableWidth(qreal width) {
    if (qFuzzyCompare(available_, width)) return;
    available_ = width;
    emit changed();
}

qreal CaseGridLayout::gridWidth() const {
    return case_board::gridWidth(available_);
}

int CaseGridLayout::columns() const {
    return case_board::gridColumns(available_);
}

qreal CaseGridLayout::spacing() const {
    return case_board::gridSpacing();
}

qreal CaseGridLayout::cardWidth() const {
    const int count = columns();
    // Three cards have two gaps: a 320 wide grid with spacing 10 gives (320 - 20) / 3 = 100.
    // Widths below zero become 0.
    return std::max(0.0, (gridWidth() - (count - 1) * spacing()) / count);
}

qreal CaseGridLayout::cardHeight() const {
    return cardWidth() / case_board::cardAspectRatio(columns());
}

}  // namespace snoopwick
