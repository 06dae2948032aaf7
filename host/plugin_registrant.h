#pragma once

#include "engine/engine.h"

namespace snoopwick::host {

// Registers the native plug-ins with the engine, in a fixed order: audio playback, text to
// speech, opening web addresses in the browser.
void registerPlugins(engine::Engine& engine);

}  // namespace snoopwick::host
