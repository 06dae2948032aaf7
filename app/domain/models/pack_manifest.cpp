/*
 * Reads a pack manifest field by field, refusing it at the first broken rule, and builds the text
 * that the pack's signature covers. The checks run in a fixed order, so that order decides which
 * message a manifest with several faults gets.
 */
#include "domain/models/pack_manifest.h"

#include "core/app_config.h"
#include "domain/models/content_format_exception.h"
#include "domain/models/content_rules.h"
#include "support/text.h"

namespace snoopwick {
namespace {

std::string manifestText(const Json& json, std::string_view key, std::size_t limit = 400) {
    const auto check = content_rules::checkText(json, key, limit);
    // `present` is false for an over-long text as well, so this one message covers absent, blank,
    // wrongly typed and too long.
    if (!check.present)
        refuseContent("manifest " + content_rules::quoted(key) + " must be a non-empty string");
    return check.value;
}

SemVer manifestVersion(const Json& json, std::string_view key) {
    const auto version = SemVer::tryParse(manifestText(json, key, 20));
    if (!version) refuseContent("manifest " + content_rules::quoted(key) + " must look like 1.0.0");
    return *version;
}

// Accepts lower-case digits only, so the caller lowers the text first.
bool isSha256Hex(std::string_view text) {
    if (text.size() != 64) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::optional<std::string> optionalString(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

PackManifest PackManifest::fromJson(const Json& json, bool requireIntegrity) {
    if (!json.is_object()) refuseContent("a manifest must hold a JSON object");
    PackManifest m;

    m.packId = manifestText(json, "packId", 60);
    if (!content_rules::isIdentifier(m.packId, 60))
        refuseContent("packId \"" + m.packId + "\" has unsupported characters");

    if (!content_rules::isIntegerIn(json, "caseCount", 1, 50))
        refuseContent("manifest \"caseCount\" must be 1\u201350");
    // The check above has shown that the member exists and holds an integer from 1 to 50, so
    // neither the lookup nor the dereference can fail.
    m.caseCount = static_cast<int>(*jsonInteger(json.at("caseCount")));

    // When integrity is not required, neither key is looked at, so both fields stay empty even if
    // the manifest has them.
    if (requireIntegrity) {
        m.contentHash = text::asciiLower(manifestText(json, "contentHash", 64));
        if (!isSha256Hex(m.contentHash))
            refuseContent("manifest \"contentHash\" must be a SHA-256 hex digest");
        m.signature = manifestText(json, "signature", 200);
    }

    m.title = manifestText(json, "title", 80);
    m.version = manifestVersion(json, "version");
    m.minAppVersion = manifestVersion(json, "minAppVersion");
    m.ageRange = manifestText(json, "ageRange", 20);
    // The value is dropped, but the call still refuses a manifest without a usable description.
    manifestText(json, "description", 400);
    m.coverImage = manifestText(json, "coverImage", 200);

    // A badge is optional: one that is missing or no object is ignored, as is a name or image that
    // is not a string.
    if (const auto badge = json.find("badge"); badge != json.end() && badge->is_object()) {
        m.badgeName = optionalString(*badge, "name");
        m.badgeImage = optionalString(*badge, "image");
    }
    return m;
}

// Signer and checker must build exactly the same text, so changing the order, the separators or
// the tag invalidates existing signatures. Lowering the hash makes its letter case irrelevant for
// callers that pass their own.
std::string PackManifest::signingMessage(const std::string& packId, const SemVer& version,
                                         const std::string& contentHash) {
    return std::string(config::kPackSignatureTag) + "|" + packId + "|" + version.toString() + "|" +
           text::asciiLower(contentHash);
}

std::string PackManifest::signedMessage() const {
    return signingMessage(packId, version, contentHash);
}

std::string PackManifest::badgeDisplayName() const {
    // Only a missing name falls back to the title; an empty string in the manifest counts as a
    // name.
    return badgeName ? *badgeName : title + " badge";
}

}  // namespace snoopwick
