#pragma once

#include <optional>
#include <string>

#include "support/json.h"
#include "support/local_time.h"

namespace snoopwick {

// One line of the install log that grown-ups read. `ok` is false for refusals, rejections and
// repairs. A value.
struct InstallLogEntry {
    LocalTime at{};
    std::string message;
    bool ok = true;

    // None unless `json` is an object with a text "message"; an unreadable "at" is now, and only
    // the JSON value false makes `ok` false.
    static std::optional<InstallLogEntry> tryFromJson(const Json& json);
    Json toJson() const;
};

}  // namespace snoopwick
