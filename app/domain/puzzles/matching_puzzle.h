#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/puzzles/item_bank.h"
#include "domain/puzzles/seeded_random.h"

namespace snoopwick {

// One round of a matching puzzle: pick the right tile among the options.
struct MatchingRound {
    std::string prompt;
    std::optional<PuzzleItem> clue;  // the clue card; none in odd-one-out rounds
    std::vector<PuzzleItem> options;
    int answer = 0;  // index into `options`

    bool operator==(const MatchingRound&) const = default;
};

// Rounds played one after another: even rounds (0, 2) match the clue card among pictures of one
// group, odd rounds (1, 3) ask for the picture that belongs to another group.
struct MatchingPuzzle {
    std::vector<MatchingRound> rounds;

    bool operator==(const MatchingPuzzle&) const = default;

    // Two rounds of three options at difficulty 1, up to four rounds of four at 5.
    static MatchingPuzzle generate(int difficulty, SeededRandom& random);
};

}  // namespace snoopwick
