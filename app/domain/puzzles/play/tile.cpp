/*
 * Turns a tile's state into the words spoken after its label; a faded tile sounds just like a
 * normal one, as both get an empty suffix.
 */
#include "domain/puzzles/play/tile.h"

namespace snoopwick {

std::string_view spokenSuffix(TileState state) {
    switch (state) {
        case TileState::selected:
            return ", selected";
        case TileState::correct:
            return ", found";
        case TileState::wrong:
            return ", not this one";
        case TileState::hinted:
            return ", hint";
        case TileState::normal:
        case TileState::faded:
            break;
    }
    return {};
}

}  // namespace snoopwick
