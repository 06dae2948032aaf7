/*
 * Converts install log entries to and from JSON; reading refuses an entry only for lack of a text
 * message and fills in the other fields with defaults.
 */
#include "data/packs/install_log_entry.h"

namespace snoopwick {

std::optional<InstallLogEntry> InstallLogEntry::tryFromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto message = json.find("message");
    if (message == json.end() || !message->is_string()) return std::nullopt;
    InstallLogEntry entry;
    entry.message = message->get<std::string>();
    const auto at = json.find("at");
    const auto parsed = at != json.end() && at->is_string()
                            ? parseIso8601(at->get_ref<const std::string&>())
                            : std::nullopt;
    entry.at = parsed ? *parsed : localNow();
    const auto ok = json.find("ok");
    // A missing "ok", or one of another type such as 0 or "false", leaves the entry ok.
    entry.ok = !(ok != json.end() && ok->is_boolean() && !ok->get<bool>());
    return entry;
}

Json InstallLogEntry::toJson() const {
    return Json{{"at", toIso8601(at)}, {"message", message}, {"ok", ok}};
}

}  // namespace snoopwick
