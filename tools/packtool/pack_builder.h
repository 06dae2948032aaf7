#pragma once
// Turns the files of a pack into a signed archive that the game accepts.

#include <functional>
#include <string>
#include <string_view>

#include "data/packs/validated_pack.h"

namespace snoopwick::packtool {

// Lists every file but manifest.json in a new checksums.json (with its content hash), writes the
// content hash and the Ed25519 signature of `privateKey` (32 raw bytes) into manifest.json and
// gives the files back. Throws ContentFormatException or JsonDecodeError for a broken manifest.
PackFiles sealPack(PackFiles files, std::string_view privateKey);

// Which entries are deflated; the others are stored.
using DeflatePolicy = std::function<bool(const std::string& name)>;

// Pictures and compressed sounds are stored (deflating them gains nothing); the rest deflated.
bool deflateUnlessCompressed(const std::string& name);

// A zip archive of the files with a stable entry order (manifest.json, checksums.json, then the
// rest in code-unit order) and fixed times, so that one folder always gives the same bytes.
std::string zipPack(const PackFiles& files, const DeflatePolicy& deflate = deflateUnlessCompressed);

}  // namespace snoopwick::packtool
