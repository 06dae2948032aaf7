/*
 * Turns asset keys into paths below the root folder and reads the files there. Nothing is cached,
 * so each call looks at the disk again.
 */
#include "platform/std/folder_asset_bundle.h"

#include <fstream>
#include <sstream>

#include "support/paths.h"

namespace snoopwick {

std::filesystem::path FolderAssetBundle::pathOf(const std::string& key) const {
    // Keys are relative, "/"-separated and come from the game itself, never from a pack.
    return root_ / paths::fromUtf8(key).lexically_normal();
}

std::string FolderAssetBundle::load(const std::string& key) const {
    std::ifstream in(pathOf(key), std::ios::binary);
    if (!in) throw AssetNotFound("No asset named " + key);
    std::ostringstream bytes;
    // An empty file inserts nothing, which sets the fail state of bytes; that state is not tested,
    // and an empty string is returned.
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

bool FolderAssetBundle::contains(const std::string& key) const {
    std::error_code error;
    // With the error code given, a path that cannot be examined counts as absent instead of
    // throwing.
    return std::filesystem::is_regular_file(pathOf(key), error);
}

std::optional<std::filesystem::path> FolderAssetBundle::localPath(const std::string& key) const {
    if (!contains(key)) return std::nullopt;
    return pathOf(key);
}

}  // namespace snoopwick
