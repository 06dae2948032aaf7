#pragma once

#include <QObject>

#include "domain/puzzles/play/tile.h"
#include "app/rows_model.h"

namespace snoopwick {

// Tiles as QML delegates read them: text, spokenLabel (with the state's words), tileState (the
// TileState's value, which Theme.tileLook turns into colours), tappable, tileId, caption and gap.
class TileRows : public RowsModel<Tile> {
public:
    explicit TileRows(QObject* parent = nullptr);
};

}  // namespace snoopwick
