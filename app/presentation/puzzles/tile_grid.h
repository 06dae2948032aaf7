#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "app/app_export.h"
#include "core/theme.h"

namespace snoopwick {

// Lays its children out in centred rows of at most `columns`, `spacing` apart, in the order they
// were added; hidden children take no cell. It works out the tile size that fits the width, which
// children bind to: (width - (columns - 1) × spacing) / columns, kept within minTile..maxTile.
// Without `columns` (0) a row takes as many children of maxTile as fit. With `maxHeight` the
// tiles also shrink until their rows fit that height, though never below minTile.
class SNOOPWICK_APP_EXPORT TileGrid : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY layoutChanged)
    Q_PROPERTY(qreal maxTile READ maxTile WRITE setMaxTile NOTIFY layoutChanged)
    Q_PROPERTY(qreal minTile READ minTile WRITE setMinTile NOTIFY layoutChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    // 0: as tall as the rows of tiles that fit the width.
    Q_PROPERTY(qreal maxHeight READ maxHeight WRITE setMaxHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal tileSize READ tileSize NOTIFY layoutChanged)

public:
    explicit TileGrid(QQuickItem* parent = nullptr);

    int columns() const { return columns_; }
    void setColumns(int columns);
    qreal maxTile() const { return maxTile_; }
    void setMaxTile(qreal size);
    qreal minTile() const { return minTile_; }
    void setMinTile(qreal size);
    qreal spacing() const { return spacing_; }
    void setSpacing(qreal spacing);
    qreal maxHeight() const { return maxHeight_; }
    void setMaxHeight(qreal height);

    qreal tileSize() const;
    // The columns of a full row at the current width.
    int rowLength() const;

signals:
    void layoutChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void relayout();
    std::vector<QQuickItem*> cells() const;
    // A cell shown or hidden changes the rows, and so the size that fits the height.
    void cellsChanged();

    int columns_ = 0;
    qreal maxTile_ = 64;
    qreal minTile_ = theme().lengths.minTile;
    qreal spacing_ = theme().lengths.tileSpacing;
    qreal maxHeight_ = 0;
    int cellCount_ = 0;
};

}  // namespace snoopwick
