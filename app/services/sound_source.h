#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "domain/models/case_pack.h"
#include "platform/asset_bundle.h"

namespace snoopwick {

// The file that holds a pack's sound, from its "/"-separated path relative to the pack: for the
// built-in pack the asset "{root}/{path}" (none when the bundle has no such file), for an
// installed pack the file below the pack folder.
std::optional<std::filesystem::path> soundFileFor(const CasePack& pack,
                                                  std::string_view relativePath,
                                                  const AssetBundle& assets);

}  // namespace snoopwick
