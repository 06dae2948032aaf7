#pragma once

#include <optional>
#include <string>

#include "support/json.h"
#include "support/local_time.h"

namespace snoopwick {

// One entry of the installer's index: an installed pack and the folder that holds it. A value.
struct InstalledPackRecord {
    std::string packId;
    std::string version;    // major.minor.patch
    std::string directory;  // a single safe folder name inside the packs folder
    LocalTime installedAt{};
    bool testSigned = false;

    // None unless `json` is an object with text "packId", "version" and "directory", the directory
    // being one safe folder name. The index is the game's own file, so the rest is read
    // tolerantly: an unreadable "installedAt" is now, "testSigned" is true only when it is true.
    static std::optional<InstalledPackRecord> tryFromJson(const Json& json);
    Json toJson() const;
};

}  // namespace snoopwick
