#pragma once

#include <string>
#include <string_view>

namespace snoopwick::text {

// Full Unicode lower-casing with the root locale's rules, the same on every machine whatever its
// language ("ÉNIGME" → "énigme", the Kelvin sign → "k", a final capital sigma → "ς"). Bytes that
// are not UTF-8 become U+FFFD.
std::string lowerCase(std::string_view utf8);

// Full Unicode case folding, for telling whether two texts differ only in letter case
// ("Straße" and "STRASSE" fold alike). Bytes that are not UTF-8 become U+FFFD.
std::string foldCase(std::string_view utf8);

}  // namespace snoopwick::text
