/*
 * Sweeps the word puzzle generator, checking that the dealt letters are a reordering of the answer
 * but not the answer itself. The answers are gathered over all seeds and compared with the
 * expected words for each difficulty. A puzzle built by hand then covers the checking of a guess.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "domain/puzzles/word_puzzle.h"
#include "puzzle_test_helpers.h"

namespace snoopwick {
namespace {

// The words each difficulty deals: the word list filtered by length, in list order.
const std::array<std::set<std::string>, 5> kCandidates = {{
    {"HAT", "MAP", "SUN", "CAT", "DOG", "BUS", "OWL", "KEY", "SPY"},
    {"HAT", "MAP", "SUN", "CAT", "DOG", "BUS", "OWL", "KEY", "SPY", "CLUE", "SOCK", "MOON", "STAR",
     "BELL", "FROG", "CAKE", "ROPE", "NOTE"},
    {"CLUE", "SOCK", "MOON", "STAR", "BELL", "FROG", "CAKE", "ROPE", "ROBOT", "NOTE", "PAINT",
     "CROWN", "LEMON"},
    {"MUSEUM", "ROBOT", "PIRATE", "BANANA", "PLANET", "PARROT", "ROCKET", "PAINT", "CROWN",
     "GIGGLE", "SNEAKY", "PUZZLE", "LEMON", "TICKET", "ARMOUR", "STATUE"},
    {"MUSEUM", "PIRATE", "BANANA", "PANCAKE", "PLANET", "PARROT", "ROCKET", "GIGGLE", "SNEAKY",
     "PUZZLE", "DETECTIVE", "MYSTERY", "TICKET", "ARMOUR", "STATUE", "DINOSAUR", "TREASURE",
     "BALLOON"},
}};

TEST(WordPuzzle, DealsEveryCandidateAndNeverShowsTheWordUnscrambled) {
    std::array<std::set<std::string>, 5> dealt;
    testing::forEveryDifficultyAndSeed([&](int difficulty, SeededRandom& random) {
        const auto puzzle = WordPuzzle::generate(difficulty, random);
        dealt[difficulty - 1].insert(puzzle.answer);
        std::string joined, sortedLetters;
        for (const auto& letter : puzzle.letters) {
            ASSERT_EQ(letter.size(), 1u);
            joined += letter;
        }
        EXPECT_NE(joined, puzzle.answer);  // also for BELL, BANANA, GIGGLE with repeated letters
        std::string sortedAnswer = puzzle.answer;
        std::ranges::sort(sortedAnswer);
        // Sorting changes joined in place, so the comparison with the answer has to come first.
        // PAM and MAP both sort to AMP, which proves the same letters with the same repeats.
        std::ranges::sort(joined);
        EXPECT_EQ(joined, sortedAnswer);
    });
    // Equality works both ways: a word outside the list fails, and so does a listed word that no
    // seed dealt. The longest lists have 18 words for 400 seeds, about 22 deals per word.
    for (int d = 0; d < 5; ++d) EXPECT_EQ(dealt[d], kCandidates[d]) << "difficulty " << d + 1;
}

TEST(WordPuzzle, CheckIgnoresLetterCaseOnly) {
    const WordPuzzle puzzle{"MAP", {"P", "A", "M"}};
    EXPECT_TRUE(puzzle.check("MAP"));
    EXPECT_TRUE(puzzle.check("map"));
    EXPECT_TRUE(puzzle.check("mAp"));
    // The right letters in another order are still wrong, as are a longer word that starts with
    // the answer and an empty guess.
    EXPECT_FALSE(puzzle.check("PAM"));
    EXPECT_FALSE(puzzle.check("MAPS"));
    EXPECT_FALSE(puzzle.check(""));
}

}  // namespace
}  // namespace snoopwick
