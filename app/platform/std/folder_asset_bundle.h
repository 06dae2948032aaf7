#pragma once

#include <filesystem>

#include "platform/asset_bundle.h"

namespace snoopwick {

// Assets laid out as files below one folder (the program's "data" folder, or the source tree).
class FolderAssetBundle : public AssetBundle {
public:
    explicit FolderAssetBundle(std::filesystem::path root) : root_(std::move(root)) {}

    std::string load(const std::string& key) const override;
    bool contains(const std::string& key) const override;
    std::optional<std::filesystem::path> localPath(const std::string& key) const override;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path pathOf(const std::string& key) const;
    std::filesystem::path root_;
};

}  // namespace snoopwick
