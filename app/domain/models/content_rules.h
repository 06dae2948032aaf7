#pragma once
// The reading rules shared by the case and manifest parsers: strict, first broken rule wins.

#include <cstddef>
#include <string>
#include <string_view>

#include "support/json.h"

namespace snoopwick::content_rules {

// The member `key` when it is a string that is non-empty after trimming and at most `limit`
// UTF-16 code units long as written; otherwise none, with `tooLong` telling why.
struct TextCheck {
    std::string value;  // trimmed; empty when the check failed
    bool present = false;
    bool tooLong = false;
};
TextCheck checkText(const Json& object, std::string_view key, std::size_t limit);
// The same for a member already found: `raw` is its text, or null when it is absent or no string.
TextCheck checkText(const std::string* raw, std::size_t limit);

// The member as an integer from `low` to `high`, or none (absent, not an integer, out of range).
bool isIntegerIn(const Json& object, std::string_view key, long long low, long long high);

// ^[a-z0-9][a-z0-9-]{1,maxTail}$ over the whole text.
bool isIdentifier(std::string_view text, std::size_t maxTail);

// "\"{key}\"" with the key in double quotes, as the messages quote it.
std::string quoted(std::string_view key);

}  // namespace snoopwick::content_rules
