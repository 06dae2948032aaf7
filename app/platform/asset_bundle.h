#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace snoopwick {

class AssetNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's read-only assets, addressed by keys such as "assets/content/quillmoor/manifest.json".
class AssetBundle {
public:
    virtual ~AssetBundle() = default;
    // The asset's bytes; throws AssetNotFound when there is no such asset.
    virtual std::string load(const std::string& key) const = 0;
    virtual bool contains(const std::string& key) const = 0;
    // The asset as a file on this machine, for facilities that only read files (sound players);
    // none when there is no such asset or the bundle does not keep its assets as files.
    virtual std::optional<std::filesystem::path> localPath(const std::string& /*key*/) const {
        return std::nullopt;
    }
};

}  // namespace snoopwick
