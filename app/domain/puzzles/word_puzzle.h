#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "domain/puzzles/seeded_random.h"

namespace snoopwick {

// A word to rebuild from its scrambled letters.
struct WordPuzzle {
    std::string answer;                // in capital letters
    std::vector<std::string> letters;  // one letter each; never spelling the answer as they stand

    // True when the attempt, in capital letters, is the answer.
    bool check(std::string_view attempt) const;

    bool operator==(const WordPuzzle&) const = default;

    // Words get longer with the difficulty (1 to 5): three letters at 1, up to nine at 5.
    static WordPuzzle generate(int difficulty, SeededRandom& random);
};

}  // namespace snoopwick
