/*
 * Checks generated sequence puzzles by working out the rule from the shown entries and comparing
 * it with the answer, the rule sentence and the choices. The sweep generates puzzles with and
 * without the numbers-only flag and hands each to the number or the picture checker, where a
 * period of 0 marks numbers. A fatal assertion in a checker leaves only that checker, and the
 * sweep helper then stops at the recorded failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "domain/puzzles/sequence_puzzle.h"
#include "puzzle_test_helpers.h"

namespace snoopwick {
namespace {

// Number sequences must offer exactly this many choices, picture sequences at most this many.
int buttonsAt(int difficulty) {
    return difficulty == 1 ? 3 : 4;
}

void checkNumbers(const SequencePuzzle& puzzle, int difficulty) {
    // Asserted rather than expected, because the first two terms are read by index below.
    ASSERT_EQ(puzzle.shown.size(), difficulty <= 2 ? 4u : 5u);
    std::vector<int> terms;
    for (const auto& text : puzzle.shown) terms.push_back(std::stoi(text));
    const int step = terms[1] - terms[0];
    const std::set<int> steps =
        (std::array<std::set<int>, 5>{{{1}, {2}, {2, 3}, {3, 4}, {5, 6}}})[difficulty - 1];
    EXPECT_TRUE(steps.contains(step)) << step;
    EXPECT_GE(terms[0], 1);
    // The highest start grows with difficulty: 3 at difficulty 1, 11 at difficulty 5.
    EXPECT_LE(terms[0], 2 * difficulty + 1);
    for (std::size_t i = 1; i < terms.size(); ++i) EXPECT_EQ(terms[i] - terms[i - 1], step);
    const int next = terms.back() + step;
    EXPECT_EQ(puzzle.answer, std::to_string(next));
    EXPECT_EQ(puzzle.period, 0);
    EXPECT_EQ(puzzle.rule, "Each number goes up by " + std::to_string(step) + ".");

    // The answer, its two neighbours and one step further (or a distant number when that would be
    // a neighbour again), as many as there are buttons.
    std::set<int> expected = {next, next + 1, next - 1, step > 1 ? next + step : next + 6};
    // Difficulty 1 has step 1, so the distant number is the one to drop. For 2, 3, 4, 5 the next
    // term is 6, the set starts as 5, 6, 7, 12 and the choices are 5, 6, 7.
    if (buttonsAt(difficulty) == 3) expected.erase(next + 6);
    std::set<int> choices;
    for (const auto& text : puzzle.choices) choices.insert(std::stoi(text));
    EXPECT_EQ(choices.size(), puzzle.choices.size());
    EXPECT_EQ(choices, expected);
}

void checkPictures(const SequencePuzzle& puzzle, int difficulty) {
    const std::set<int> periods =
        (std::array<std::set<int>, 5>{{{2, 3}, {3}, {3}, {3, 4}, {4}}})[difficulty - 1];
    const int period = puzzle.period;
    ASSERT_TRUE(periods.contains(period)) << period;
    // The total counts the hidden answer, hence one picture fewer is shown. Difficulty 2 with
    // period 3 gives 8 in total and 7 shown.
    const int total = difficulty <= 2 ? 2 * period + 2 : 3 * period + 1;
    ASSERT_EQ(puzzle.shown.size(), static_cast<std::size_t>(total - 1));
    for (int i = period; i < total - 1; ++i) EXPECT_EQ(puzzle.shown[i], puzzle.shown[i - period]);
    EXPECT_EQ(puzzle.answer, puzzle.shown[total - 1 - period]);
    // The hidden index is 2 * period + 1 up to difficulty 2 and 3 * period above, which leaves
    // remainder 1 or 0 within the pattern.
    EXPECT_EQ(puzzle.answer, puzzle.shown[difficulty <= 2 ? 1 : 0]);
    EXPECT_EQ(puzzle.rule, "The pattern repeats every " + std::to_string(period) + " pictures.");

    // Every symbol of the pattern once, plus one decoy that the pattern never shows.
    const std::set<std::string> symbols(puzzle.shown.begin(), puzzle.shown.end());
    const std::set<std::string> choices(puzzle.choices.begin(), puzzle.choices.end());
    EXPECT_EQ(choices.size(), puzzle.choices.size());
    EXPECT_EQ(choices.size(), symbols.size() + 1);
    // A pattern may have to repeat a picture to fit. With period 3 at difficulty 1 there are 3
    // buttons, one of them for the decoy, so at most 2 different symbols remain.
    EXPECT_LE(choices.size(), static_cast<std::size_t>(buttonsAt(difficulty)));
    // std::ranges::includes needs both ranges sorted, which std::set provides.
    EXPECT_TRUE(std::ranges::includes(choices, symbols));
}

TEST(SequencePuzzle, NumberAndPictureSequencesAreConsistent) {
    std::set<std::pair<int, bool>> modes;  // (difficulty, numbers)
    for (const bool numbersOnly : {false, true}) {
        testing::forEveryDifficultyAndSeed([&](int difficulty, SeededRandom& random) {
            const auto puzzle = SequencePuzzle::generate(difficulty, random, numbersOnly);
            const bool numbers = puzzle.period == 0;
            if (numbersOnly) {
                EXPECT_TRUE(numbers);
            } else {
                // Recorded only without the flag. With it, numbers appear at all five difficulties
                // and would hide which kinds are dealt by default.
                modes.insert({difficulty, numbers});
            }
            EXPECT_NE(std::ranges::find(puzzle.choices, puzzle.answer), puzzle.choices.end());
            if (numbers) {
                checkNumbers(puzzle, difficulty);
            } else {
                checkPictures(puzzle, difficulty);
            }
        });
    }
    // Without the numbers-only flag: pictures up to difficulty 3, both kinds at 4 and 5.
    EXPECT_EQ(
        modes,
        (std::set<std::pair<int, bool>>{
            {1, false}, {2, false}, {3, false}, {4, false}, {4, true}, {5, false}, {5, true}}));
}

}  // namespace
}  // namespace snoopwick
