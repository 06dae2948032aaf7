#pragma once

#include <filesystem>

#include "engine/engine.h"

namespace snoopwick::host {

// Loads the native plug-ins from `folder` (the program's own) and registers them with the engine,
// in a fixed order: audio playback, text to speech, opening web addresses in the browser. Each is
// loaded only now, not with the program: their libraries (the sound framework, the voices) cost
// start-up time that the first frame should not wait for. A plug-in that cannot be loaded is
// told on the standard error and left out; the game then goes without it.
void registerPlugins(engine::Engine& engine, const std::filesystem::path& folder);

}  // namespace snoopwick::host
