#pragma once

#include "app/rows_model.h"
#include "screens/badge_tile.h"

namespace snoopwick {

// The badges of the collection screen, one row per playable pack, known by its pack. A tile whose
// words or state change changes its row alone; only another set of packs lays the rows out anew.
class BadgeTilesModel : public RowsModel<BadgeTile> {
public:
    // In the order of the roles that the constructor names.
    enum Role { PackRole = Qt::UserRole, PicturePathRole, EarnedRole, NameRole, StatusRole };

    explicit BadgeTilesModel(QObject* parent = nullptr);
};

}  // namespace snoopwick
