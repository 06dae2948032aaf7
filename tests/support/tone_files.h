#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace snoopwick::testing {

// Writes a short tone as a 16-bit mono PCM wav file (creating its folder).
void writeToneWav(const std::filesystem::path& file, double seconds);

// Writes an MPEG-1 Layer III file of silence, frame by frame (no encoder is needed for silence:
// frames whose side information is all zero decode to zero samples).
void writeSilentMp3(const std::filesystem::path& file, double seconds);

// Encodes a wav file as Ogg Vorbis with sox; gives the reason when it could not.
std::optional<std::string> encodeOggWithSox(const std::filesystem::path& wav,
                                            const std::filesystem::path& ogg);

}  // namespace snoopwick::testing
