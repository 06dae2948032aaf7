#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/puzzles/item_bank.h"
#include "domain/puzzles/seeded_random.h"

namespace snoopwick {

// "How many?": count pictures (difficulty 1 and 2), count on from one group to the next (3 and 4)
// or count back after some rolled away (5), then press the button with the number.
struct CountingPuzzle {
    std::string question;
    // The pictures in the order shown; an empty entry is the "+" gap between the two groups of a
    // count-on puzzle.
    std::vector<std::optional<PuzzleItem>> pictures;
    PuzzleItem target;         // the picture to count
    std::vector<int> options;  // the answer buttons, in the order shown
    int answer = 0;
    std::string tip;  // the counting strategy, shown as a hint

    bool operator==(const CountingPuzzle&) const = default;

    static CountingPuzzle generate(int difficulty, SeededRandom& random);
};

}  // namespace snoopwick
