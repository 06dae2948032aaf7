#include "screens/badge_tiles_model.h"

#include <algorithm>

#include "widgets/pack_image_view_model.h"

namespace snoopwick {

void BadgeTilesModel::show(std::vector<BadgeTile> tiles) {
    const bool samePacks = std::ranges::equal(
        tiles, tiles_, [](const BadgeTile& a, const BadgeTile& b) { return a.pack == b.pack; });
    if (!samePacks) {
        beginResetModel();
        tiles_ = std::move(tiles);
        endResetModel();
        return;
    }
    for (std::size_t row = 0; row < tiles.size(); ++row) {
        if (tiles[row] == tiles_[row]) continue;
        tiles_[row] = std::move(tiles[row]);
        const QModelIndex changed = index(static_cast<int>(row));
        emit dataChanged(changed, changed);
    }
}

int BadgeTilesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(tiles_.size());
}

QVariant BadgeTilesModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BadgeTile& tile = tiles_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case PackRole:
            return QVariant::fromValue(tile.pack);
        case PicturePathRole:
            return tile.picturePath;
        case EarnedRole:
            return tile.earned;
        case NameRole:
            return tile.name;
        case StatusRole:
            return tile.status;
        default:
            return {};
    }
}

QHash<int, QByteArray> BadgeTilesModel::roleNames() const {
    return {{PackRole, "pack"},
            {PicturePathRole, "picturePath"},
            {EarnedRole, "earned"},
            {NameRole, "name"},
            {StatusRole, "status"}};
}

}  // namespace snoopwick
