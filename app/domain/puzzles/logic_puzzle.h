#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "domain/puzzles/item_bank.h"
#include "domain/puzzles/seeded_random.h"

namespace snoopwick {

// One of the people who might have done it.
struct Suspect {
    std::string_view name;
    std::string_view emoji;
    bool hat = false;  // wears a hat
    PuzzleItem item;   // the thing the suspect is holding; no two suspects hold the same

    bool operator==(const Suspect&) const = default;
};

// Which witness statement rules a suspect out.
struct RuledOut {
    int suspect = 0;    // index into `suspects`
    int statement = 0;  // index into `statements`

    bool operator==(const RuledOut&) const = default;
};

// "Who did it?": witness statements that exactly one suspect fits.
struct LogicPuzzle {
    std::vector<Suspect> suspects;        // 3 to 5, in the order shown
    std::vector<std::string> statements;  // in the order shown
    int culprit = 0;                      // index into `suspects`
    // One entry for every suspect but the culprit, in the order they were ruled out (the order in
    // which hints point at them).
    std::vector<RuledOut> ruledOutBy;

    bool operator==(const LogicPuzzle&) const = default;

    // Three suspects at difficulty 1 and 2, four at 3 and 4, five at 5.
    static LogicPuzzle generate(int difficulty, SeededRandom& random);
};

}  // namespace snoopwick
