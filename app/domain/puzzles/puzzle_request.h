#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "support/json.h"

namespace snoopwick {

// One puzzle as pack authors ask for it on a command line: `packtool puzzle --type TEXT
// --difficulty N --seed S`, or the game's `--preview-puzzle TEXT --difficulty N --seed S`. Both
// read it here, so that the same words deal the same puzzle.
struct PuzzleRequest {
    std::string type;
    int difficulty = 1;  // as written; dealing clamps it to 1..5
    std::uint64_t seed = 0;
    bool seedWrittenNegative = false;  // "-17" names the same 64 bits as 18446744073709551599

    // The seed as the author wrote it, signed or not.
    Json seedAsWritten() const;

    // Reads the three options in any order, the type text after `typeOption`. Throws
    // std::invalid_argument with a plain sentence for a missing, unknown or malformed argument.
    static PuzzleRequest parse(std::span<const std::string> arguments, std::string_view typeOption);
};

}  // namespace snoopwick
