/*
 * Converts the installer's index entries to and from JSON. Reading needs three text fields and a
 * directory that passes the folder check; the time and the test flag fall back to defaults instead
 * of refusing the record.
 */
#include "data/packs/installed_pack_record.h"

#include "data/packs/safe_relative_path.h"

namespace snoopwick {
namespace {

// The returned pointer refers to text inside object, so it is valid only while that object lives
// unchanged.
const std::string* textMember(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

}  // namespace

std::optional<InstalledPackRecord> InstalledPackRecord::tryFromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const std::string* packId = textMember(json, "packId");
    const std::string* version = textMember(json, "version");
    const std::string* directory = textMember(json, "directory");
    if (!packId || !version || !directory) return std::nullopt;
    // The directory is later joined to the packs root, so a nested path such as "a/b" is refused
    // as well.
    if (!isSafeRelativePath(*directory) || directory->find('/') != std::string::npos)
        return std::nullopt;

    // Filled by position, so the first three fields of the struct must keep this order.
    InstalledPackRecord record{*packId, *version, *directory};
    const std::string* installedAt = textMember(json, "installedAt");
    const auto parsed = installedAt ? parseIso8601(*installedAt) : std::nullopt;
    record.installedAt = parsed ? *parsed : localNow();
    const auto testSigned = json.find("testSigned");
    record.testSigned =
        testSigned != json.end() && testSigned->is_boolean() && testSigned->get<bool>();
    return record;
}

Json InstalledPackRecord::toJson() const {
    return Json{{"packId", packId},
                {"version", version},
                {"directory", directory},
                {"installedAt", toIso8601(installedAt)},
                {"testSigned", testSigned}};
}

}  // namespace snoopwick
