/*
 * Checks single members and texts and reports the result without throwing, so each parser words
 * its own refusal. The lookup by key hands its text, or null, to the pointer form of checkText,
 * which applies the actual rule.
 */
#include "domain/models/content_rules.h"

#include "support/text.h"

namespace snoopwick::content_rules {

TextCheck checkText(const Json& object, std::string_view key, std::size_t limit) {
    const auto it = object.find(key);
    const bool isText = it != object.end() && it->is_string();
    return checkText(isText ? &it->get_ref<const std::string&>() : nullptr, limit);
}

TextCheck checkText(const std::string* raw, std::size_t limit) {
    TextCheck check;
    if (!raw) return check;
    std::string trimmed = text::trim(*raw);
    // Tested before the length, so a long run of blanks counts as missing and not as too long.
    if (trimmed.empty()) return check;
    // Measures the untrimmed text: with a limit of 80, 80 letters and a trailing space are too
    // long.
    if (text::utf16Length(*raw) > limit) {
        check.tooLong = true;
        return check;
    }
    check.present = true;
    check.value = std::move(trimmed);
    return check;
}

bool isIntegerIn(const Json& object, std::string_view key, long long low, long long high) {
    const auto it = object.find(key);
    if (it == object.end()) return false;
    const auto value = jsonInteger(*it);
    return value && *value >= low && *value <= high;
}

bool isIdentifier(std::string_view text, std::size_t maxTail) {
    const auto allowedFirst = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    // The first character is not part of the tail, so a maxTail of 60 admits 2 to 61 characters.
    if (text.size() < 2 || text.size() > maxTail + 1 || !allowedFirst(text[0])) return false;
    for (char c : text.substr(1)) {
        if (!allowedFirst(c) && c != '-') return false;
    }
    return true;
}

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace snoopwick::content_rules
