#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace snoopwick::paths {

// A path from UTF-8 text, on every platform (Windows paths are UTF-16 underneath).
std::filesystem::path fromUtf8(std::string_view utf8);

// The path as UTF-8 text.
std::string toUtf8(const std::filesystem::path& path);

// Joins a "/"-separated relative path (as packs write them) to a folder, piece by piece.
std::filesystem::path joinRelative(const std::filesystem::path& folder, std::string_view relative);

}  // namespace snoopwick::paths
