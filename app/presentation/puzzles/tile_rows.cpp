/*
 * Maps each Tile field to a named role for QML, turning standard strings into QString and the
 * state into an int.
 */
#include "puzzles/tile_rows.h"

#include <QString>

namespace snoopwick {

// The key function gives tiles without an id negative keys by place, -1 for the first and -4 for
// the fourth, so they cannot meet a positive id.
TileRows::TileRows(QObject* parent)
    : RowsModel<Tile>(
          {
              {"text", [](const Tile& t) { return QVariant(QString::fromStdString(t.text)); }},
              {"spokenLabel",
               [](const Tile& t) { return QVariant(QString::fromStdString(t.spokenLabel())); }},
              {"tileState", [](const Tile& t) { return QVariant(static_cast<int>(t.state)); }},
              {"tappable", [](const Tile& t) { return QVariant(t.tappable); }},
              {"tileId", [](const Tile& t) { return QVariant(t.id); }},
              {"caption", [](const Tile& t) { return QVariant(QString::fromStdString(t.caption)); }},
              {"gap", [](const Tile& t) { return QVariant(t.gap); }},
          },
          // Tiles that a child can tap keep their id; the others their place.
          [](const Tile& t, int index) { return t.id != 0 ? t.id : -1 - index; }, parent) {}

}  // namespace snoopwick
