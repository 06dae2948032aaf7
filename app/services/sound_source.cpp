/*
 * Maps a pack-relative sound path to a file, by asset lookup for bundled packs and by a join below
 * the pack's root for installed ones.
 */
#include "services/sound_source.h"

#include <string>

#include "support/paths.h"

namespace snoopwick {

std::optional<std::filesystem::path> soundFileFor(const CasePack& pack,
                                                  std::string_view relativePath,
                                                  const AssetBundle& assets) {
    switch (pack.origin) {
        case PackOrigin::bundled:
            return assets.localPath(pack.root + "/" + std::string(relativePath));
        case PackOrigin::installed:
            return paths::joinRelative(paths::fromUtf8(pack.root), relativePath);
    }
    // Reached only when the origin is neither case.
    return std::nullopt;
}

}  // namespace snoopwick
