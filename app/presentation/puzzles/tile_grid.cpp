/*
 * Sizes and places child items in centred rows. The property setters and a change of width go
 * through relayout(), which announces layoutChanged so that bindings to tileSize are read again,
 * then asks for a polish. Children that come, go or change visibility go through cellsChanged(),
 * which keeps cellCount_ for the height limit. updatePolish() then places the cells by their
 * actual sizes, not by tileSize(), and reports the height they take.
 */
#include "puzzles/tile_grid.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace snoopwick {

TileGrid::TileGrid(QQuickItem* parent) : QQuickItem(parent) {}

void TileGrid::setColumns(int columns) {
    if (columns == columns_) return;
    columns_ = columns;
    relayout();
}

void TileGrid::setMaxTile(qreal size) {
    if (size == maxTile_) return;
    maxTile_ = size;
    relayout();
}

void TileGrid::setMinTile(qreal size) {
    if (size == minTile_) return;
    minTile_ = size;
    relayout();
}

void TileGrid::setSpacing(qreal spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    relayout();
}

void TileGrid::setMaxHeight(qreal height) {
    if (height == maxHeight_) return;
    maxHeight_ = height;
    relayout();
}

// The added spacing stands for the gap that the last tile does not need: width 400, maxTile 64 and
// spacing 8 give 408 / 72, so 5. At least 1, because tileSize() divides by it and updatePolish()
// steps by it.
int TileGrid::rowLength() const {
    if (columns_ > 0) return columns_;
    return std::max(1, static_cast<int>(std::floor((width() + spacing_) / (maxTile_ + spacing_))));
}

// Width 400 with 5 columns and spacing 8 gives (400 - 32) / 5 = 73.6, cut to a maxTile of 64. With
// maxHeight 200 and 12 cells there are 3 rows, so (200 - 16) / 3 = 61.3 wins.
qreal TileGrid::tileSize() const {
    const int n = rowLength();
    qreal fitting = (width() - (n - 1) * spacing_) / n;
    if (maxHeight_ > 0 && cellCount_ > 0) {
        const int rows = (cellCount_ + n - 1) / n;
        fitting = std::min(fitting, (maxHeight_ - (rows - 1) * spacing_) / rows);
    }
    // std::clamp needs its upper bound at or above the lower one, so minTile wins over a smaller
    // maxTile.
    return std::clamp(fitting, minTile_, std::max(minTile_, maxTile_));
}

void TileGrid::relayout() {
    emit layoutChanged();
    polish();
}

std::vector<QQuickItem*> TileGrid::cells() const {
    std::vector<QQuickItem*> shown;
    for (QQuickItem* child : childItems()) {
        // A Repeater sits among the children that it makes; it is no cell.
        if (child->isVisible() && !child->inherits("QQuickRepeater")) shown.push_back(child);
    }
    return shown;
}

void TileGrid::cellsChanged() {
    const int count = static_cast<int>(cells().size());
    if (count != cellCount_) {
        cellCount_ = count;
        emit layoutChanged();
    }
    polish();
}

void TileGrid::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) {
        // A child's size or visibility moves its neighbours.
        QQuickItem* child = value.item;
        // A child's own size changes neither the cell count nor tileSize(), so it only asks for a
        // new placement.
        if (change == ItemChildAddedChange) {
            connect(child, &QQuickItem::visibleChanged, this, &TileGrid::cellsChanged);
            connect(child, &QQuickItem::widthChanged, this, &QQuickItem::polish);
            connect(child, &QQuickItem::heightChanged, this, &QQuickItem::polish);
        } else {
            disconnect(child, nullptr, this, nullptr);
        }
        cellsChanged();
    }
    QQuickItem::itemChange(change, value);
}

void TileGrid::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Height is left out: it does not enter tileSize(), and updatePolish() itself may change it
    // through the implicit height.
    if (newGeometry.width() != oldGeometry.width()) relayout();
}

void TileGrid::updatePolish() {
    const std::vector<QQuickItem*> cells = this->cells();
    const std::size_t perRow = static_cast<std::size_t>(rowLength());
    qreal y = 0;
    for (std::size_t first = 0; first < cells.size(); first += perRow) {
        const std::size_t last = std::min(cells.size(), first + perRow);
        qreal rowWidth = 0, rowHeight = 0;
        for (std::size_t i = first; i < last; ++i) {
            rowWidth += cells[i]->width() + (i > first ? spacing_ : 0);
            rowHeight = std::max(rowHeight, cells[i]->height());
        }
        // Three tiles of 60 with spacing 8 take 196, so in a width of 300 they start at 52. A row
        // wider than the grid starts at 0 and runs over on the right.
        qreal x = std::max<qreal>(0, (width() - rowWidth) / 2);
        for (std::size_t i = first; i < last; ++i) {
            cells[i]->setPosition({x, y + (rowHeight - cells[i]->height()) / 2});
            x += cells[i]->width() + spacing_;
        }
        y += rowHeight + (last < cells.size() ? spacing_ : 0);
    }
    setImplicitHeight(y);
}

}  // namespace snoopwick
