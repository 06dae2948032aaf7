/*
 * Deals matching puzzles at each difficulty and seed the shared helper supplies and checks the
 * structure of what comes out. The helper calls the lambda with a difficulty and a random source,
 * and the lambda walks the rounds in order: even indexes must be clue rounds, odd ones odd-one-out
 * rounds. An ASSERT inside the lambda returns from that one call only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "domain/puzzles/matching_puzzle.h"
#include "puzzle_test_helpers.h"

namespace snoopwick {
namespace {

TEST(MatchingPuzzle, ClueRoundsAndOddOneOutRoundsHaveTheRightAnswer) {
    testing::forEveryDifficultyAndSeed([](int difficulty, SeededRandom& random) {
        const auto puzzle = MatchingPuzzle::generate(difficulty, random);
        ASSERT_EQ(puzzle.rounds.size(), (std::array{2u, 2u, 3u, 3u, 4u})[difficulty - 1]);
        for (std::size_t r = 0; r < puzzle.rounds.size(); ++r) {
            const MatchingRound& round = puzzle.rounds[r];
            ASSERT_EQ(round.options.size(), difficulty == 1 ? 3u : 4u);
            // Both bounds are asserted, not just expected, because the answer indexes the options
            // a few lines down.
            ASSERT_GE(round.answer, 0);
            ASSERT_LT(round.answer, static_cast<int>(round.options.size()));
            const auto names = testing::namesOf(round.options);
            EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
            const PuzzleItem& answer = round.options[round.answer];
            if (r % 2 == 0) {
                ASSERT_TRUE(round.clue.has_value());
                EXPECT_EQ(*round.clue, answer);
                EXPECT_EQ(round.prompt,
                          "Find the " + std::string(answer.name) + " that matches the clue card.");
                EXPECT_TRUE(std::ranges::all_of(round.options, [&](const PuzzleItem& item) {
                    return item.group == answer.group;
                }));
            } else {
                EXPECT_FALSE(round.clue.has_value());
                EXPECT_EQ(round.prompt, "Which one does not belong with the others?");
                // Every other option shares one group, and the answer is from another.
                const int main = round.answer == 0 ? 1 : 0;
                // With the answer at 0 the reference option is 1, so option 0 must differ in group
                // and the rest must match. The reference must not be the answer itself, or the
                // expected results would turn round.
                for (int i = 0; i < static_cast<int>(round.options.size()); ++i) {
                    EXPECT_EQ(round.options[i].group == round.options[main].group,
                              i != round.answer)
                        << "option " << i;
                }
            }
        }
    });
}

}  // namespace
}  // namespace snoopwick
