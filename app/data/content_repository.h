#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/packs/installed_pack_record.h"
#include "domain/models/case_pack.h"
#include "platform/asset_bundle.h"
#include "platform/file_system.h"

namespace snoopwick {

// Loads packs: the one that ships with the game from the asset bundle, installed ones from disk.
class ContentRepository {
public:
    static constexpr const char* kBundledRoot = "assets/content/quillmoor";

    ContentRepository(const AssetBundle& assets, const FileSystem& files)
        : assets_(assets), files_(files) {}

    // Throws on any failure: a missing asset, bad JSON, a broken content rule.
    CasePack loadBundled() const;

    // None when anything about the pack is wrong; never throws.
    std::optional<CasePack> loadInstalled(const InstalledPackRecord& record,
                                          const std::filesystem::path& folder) const;

    // As loadInstalled, but throws the first problem instead of giving none (the pack tool's lint).
    CasePack loadInstalledOrThrow(const InstalledPackRecord& record,
                                  const std::filesystem::path& folder) const;

    // The case file name for a case number: "cases/case_007.json".
    static std::string caseFileName(int number);

private:
    const AssetBundle& assets_;
    const FileSystem& files_;
};

// The side files of a pack, read tolerantly: entries that are not text pairs are skipped.
OrderedTextMap readTextMap(const Json& object, std::string_view key);

}  // namespace snoopwick
