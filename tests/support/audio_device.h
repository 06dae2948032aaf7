#pragma once

#include <optional>
#include <string>

namespace snoopwick::testing {

// Starts a PulseAudio server of this test process's own, with one null sink, and points Qt at it,
// so that real speech and players have a device and make no noise. Gives none when it is ready,
// otherwise the reason why not (the test then skips). The server stops with the application
// object. Call it before anything in the process uses Qt Multimedia.
std::optional<std::string> useSilentAudioDevice();

// Points Qt at an audio server that does not exist, as on a machine without a sound device. Gives
// the reason why not when this process has already found a device.
std::optional<std::string> useNoAudioDevice();

}  // namespace snoopwick::testing
