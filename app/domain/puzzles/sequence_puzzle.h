#pragma once

#include <string>
#include <vector>

#include "domain/puzzles/seeded_random.h"

namespace snoopwick {

// "What comes next?": a number sequence with a fixed step or a repeating picture pattern.
struct SequencePuzzle {
    std::vector<std::string> shown;    // decimal numbers or emoji
    std::vector<std::string> choices;  // the answer buttons, in the order shown
    std::string answer;                // the next element; always one of the choices
    int period = 0;                    // length of the repeating picture unit; 0 for numbers
    std::string rule;                  // the rule in words, shown as a hint

    bool operator==(const SequencePuzzle&) const = default;

    // Numbers when `numbersOnly` is set (the type text speaks of numbers); otherwise pictures,
    // except that at difficulty 4 and 5 a coin toss may choose numbers.
    static SequencePuzzle generate(int difficulty, SeededRandom& random, bool numbersOnly);
};

}  // namespace snoopwick
