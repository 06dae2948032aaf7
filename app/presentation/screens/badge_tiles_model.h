#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "screens/badge_tile.h"

namespace snoopwick {

// The badges of the collection screen, one row per playable pack. A tile whose words or state
// change changes its row alone; only another set of packs lays the rows out anew.
class BadgeTilesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { PackRole = Qt::UserRole + 1, PicturePathRole, EarnedRole, NameRole, StatusRole };

    using QAbstractListModel::QAbstractListModel;

    void show(std::vector<BadgeTile> tiles);
    const std::vector<BadgeTile>& tiles() const { return tiles_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<BadgeTile> tiles_;
};

}  // namespace snoopwick
