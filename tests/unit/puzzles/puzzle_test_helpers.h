#pragma once
// Helpers shared by the puzzle generator tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "domain/puzzles/item_bank.h"
#include "domain/puzzles/seeded_random.h"

namespace snoopwick::testing {

// Enough seeds per difficulty to meet every branch of every generator many times over, few enough
// to keep the whole sweep well under a second.
inline constexpr std::uint64_t kSweepSeeds = 400;

// Calls check(difficulty, random) with a fresh generator for every difficulty 1 to 5 and every
// seed below kSweepSeeds. A failure names its difficulty and seed, and stops the sweep.
template <typename Check>
void forEveryDifficultyAndSeed(Check check) {
    for (int difficulty = 1; difficulty <= 5; ++difficulty) {
        for (std::uint64_t seed = 0; seed < kSweepSeeds; ++seed) {
            SCOPED_TRACE("difficulty " + std::to_string(difficulty) + ", seed " +
                         std::to_string(seed));
            SeededRandom random(seed);
            check(difficulty, random);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

inline std::vector<std::string> namesOf(std::span<const PuzzleItem> items) {
    std::vector<std::string> names;
    for (const PuzzleItem& item : items) names.emplace_back(item.name);
    return names;
}

}  // namespace snoopwick::testing
