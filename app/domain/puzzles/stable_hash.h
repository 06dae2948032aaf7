#pragma once

#include <cstdint>
#include <string_view>

namespace snoopwick {

// A hash of a text that never changes between runs, builds or platforms: 32-bit FNV-1a over the
// text's UTF-16 code units, cut to 31 bits at every step. It maps puzzle type texts to kinds and
// forms puzzle seeds, so changing it would deal every player different puzzles.
// The empty text hashes to the FNV offset basis itself, 2166136261.
std::uint32_t stableHash(std::string_view utf8);

}  // namespace snoopwick
