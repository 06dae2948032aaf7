#pragma once

#include <optional>
#include <string>

#include "domain/models/semver.h"
#include "support/json.h"

namespace snoopwick {

// A pack's manifest.json, parsed. A value: never changed after parsing.
struct PackManifest {
    std::string packId;
    std::string title;
    SemVer version;
    SemVer minAppVersion;
    std::string ageRange;
    int caseCount = 1;
    std::string coverImage;
    std::string contentHash;  // lower case; empty when integrity was not required
    std::string signature;    // empty when integrity was not required
    std::optional<std::string> badgeName;
    std::optional<std::string> badgeImage;

    // Parses a decoded manifest; throws ContentFormatException with the first broken rule.
    // The built-in pack is read without integrity; every pack from outside with it.
    static PackManifest fromJson(const Json& json, bool requireIntegrity = true);

    // The text that a pack's signature covers: tag|packId|version|contentHash.
    static std::string signingMessage(const std::string& packId, const SemVer& version,
                                      const std::string& contentHash);
    std::string signedMessage() const;

    // The badge's display name: its own name, or "{title} badge".
    std::string badgeDisplayName() const;

    bool operator==(const PackManifest&) const = default;
};

}  // namespace snoopwick
