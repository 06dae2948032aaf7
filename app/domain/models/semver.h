#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace snoopwick {

// A three-part version, each part 0 to 9999, ordered part by part as numbers.
struct SemVer {
    int major = 0;
    int minor = 0;
    int patch = 0;

    // The trimmed text must be one to four ASCII digits in each of three dotted parts.
    static std::optional<SemVer> tryParse(std::string_view text);

    int compareTo(const SemVer& other) const;
    auto operator<=>(const SemVer&) const = default;

    // "{major}.{minor}.{patch}" without leading zeros.
    std::string toString() const;
};

}  // namespace snoopwick

template <>
struct std::hash<snoopwick::SemVer> {
    std::size_t operator()(const snoopwick::SemVer& v) const noexcept {
        return (static_cast<std::size_t>(v.major) * 10007u + static_cast<std::size_t>(v.minor)) *
                   10007u +
               static_cast<std::size_t>(v.patch);
    }
};
