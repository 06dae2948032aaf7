/*
 * Mixes a text unit by unit with wrapping unsigned arithmetic; only the empty text skips the mask.
 */
#include "domain/puzzles/stable_hash.h"

#include "support/text.h"

namespace snoopwick {

std::uint32_t stableHash(std::string_view utf8) {
    std::uint32_t hash = 0x811C9DC5u;
    for (const char16_t unit : text::toUtf16(utf8)) {
        hash = ((hash ^ unit) * 16777619u) & 0x7FFFFFFFu;
    }
    return hash;
}

}  // namespace snoopwick
