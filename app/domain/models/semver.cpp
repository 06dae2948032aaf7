/*
 * Reads a dotted version text strictly, compares versions and writes them back. The parser walks
 * the trimmed text with one position that readPart moves past the digits it takes, and gives
 * nothing at the first mismatch.
 */
#include "domain/models/semver.h"

#include "support/text.h"

namespace snoopwick {
namespace {

// Reads one to four ASCII digits up to `end` or the next dot.
std::optional<int> readPart(std::string_view text, std::size_t& pos) {
    int value = 0;
    std::size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // A fifth digit fails at once, which keeps the value at 9999 or below and the int far from
        // overflow.
        if (++digits > 4) return std::nullopt;
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    if (digits == 0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<SemVer> SemVer::tryParse(std::string_view raw) {
    const std::string text = text::trim(raw);
    std::size_t pos = 0;
    int parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != '.') return std::nullopt;
            ++pos;
        }
        const auto part = readPart(text, pos);
        if (!part) return std::nullopt;
        parts[i] = *part;
    }
    if (pos != text.size()) return std::nullopt;
    return SemVer{parts[0], parts[1], parts[2]};
}

// Narrows the ordering to -1, 0 or 1. Parts compare as numbers, so 1.10.0 against 1.9.9 gives 1.
int SemVer::compareTo(const SemVer& other) const {
    const auto order = *this <=> other;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::string SemVer::toString() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

}  // namespace snoopwick
