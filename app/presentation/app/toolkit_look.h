#pragma once

namespace snoopwick {

// How Qt Quick draws the game's controls and text. Set once per process, before any screen is
// loaded: the game, its QML tests and its screen benches all draw the same way.
void useGameToolkitLook();

}  // namespace snoopwick
