#include "screens/badge_tiles_model.h"

#include <QHash>
#include <QString>

#include "widgets/pack_image_view_model.h"

namespace snoopwick {

BadgeTilesModel::BadgeTilesModel(QObject* parent)
    : RowsModel<BadgeTile>(
          {{"pack", [](const BadgeTile& tile) { return QVariant::fromValue(tile.pack); }},
           {"picturePath", [](const BadgeTile& tile) { return QVariant(tile.picturePath); }},
           {"earned", [](const BadgeTile& tile) { return QVariant(tile.earned); }},
           {"name", [](const BadgeTile& tile) { return QVariant(tile.name); }},
           {"status", [](const BadgeTile& tile) { return QVariant(tile.status); }}},
          [](const BadgeTile& tile, int) {
              // Two packs that share a key would only be updated in place rather than laid out
              // anew, so a rare clash of hashes is harmless.
              return static_cast<int>(qHash(QString::fromStdString(tile.pack->manifest.packId)));
          },
          parent) {}

}  // namespace snoopwick
