#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"
#include "domain/puzzles/play/tile.h"

namespace snoopwick::tile_state_qml {
Q_NAMESPACE_EXPORT(SNOOPWICK_APP_EXPORT)
QML_NAMED_ELEMENT(TileState)

// TileState for QML (TileState.Hinted), where a look or badge is chosen by it; the values are
// the rows' `tileState` and index the theme's tile lists.
enum Value {
    Normal = static_cast<int>(TileState::normal),
    Selected = static_cast<int>(TileState::selected),
    Correct = static_cast<int>(TileState::correct),
    Wrong = static_cast<int>(TileState::wrong),
    Hinted = static_cast<int>(TileState::hinted),
    Faded = static_cast<int>(TileState::faded),
};
Q_ENUM_NS(Value)

}  // namespace snoopwick::tile_state_qml
