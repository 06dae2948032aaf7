/*
 * Generates logic puzzles for every difficulty and many seeds, and solves each one from its
 * statements to show that only the culprit fits them all. A small reader turns each sentence back
 * into a condition on a suspect, so the text shown to the child is what gets tested. The list of
 * who is ruled out by which statement is then checked against the same reader. Counters gathered
 * over all runs prove that the rare forms of the puzzle do occur.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "domain/puzzles/logic_puzzle.h"
#include "puzzle_test_helpers.h"

namespace snoopwick {
namespace {

// Reads a witness statement the way a child would, independently of how it was made.
bool fits(const Suspect& suspect, const std::string& statement) {
    if (statement == "The mystery helper was wearing a hat.") return suspect.hat;
    if (statement == "The mystery helper was NOT wearing a hat.") return !suspect.hat;
    const std::string prefix = "The mystery helper was not holding the ";
    EXPECT_TRUE(statement.starts_with(prefix) && statement.ends_with(".")) << statement;
    // Takes what stands between the prefix and the full stop. The prefix has 39 characters, so a
    // sentence of 45 that ends in "apple." leaves 45 - 39 - 1 = 5, "apple".
    const std::string item = statement.substr(prefix.size(), statement.size() - prefix.size() - 1);
    return suspect.item.name != item;
}

TEST(LogicPuzzle, ExactlyOneSuspectFitsAndEveryOtherIsRuledOutByItsStatement) {
    int withoutHatStatement = 0, onlyHatStatement = 0;
    std::map<std::string_view, std::string_view> emojiByName;
    testing::forEveryDifficultyAndSeed([&](int difficulty, SeededRandom& random) {
        const auto puzzle = LogicPuzzle::generate(difficulty, random);
        const int n = static_cast<int>(puzzle.suspects.size());
        ASSERT_EQ(n, (std::array{3, 3, 4, 4, 5})[difficulty - 1]);
        std::set<std::string_view> names, items;
        for (const Suspect& suspect : puzzle.suspects) {
            names.insert(suspect.name);
            items.insert(suspect.item.name);
            emojiByName[suspect.name] = suspect.emoji;
        }
        EXPECT_EQ(names.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(items.size(), static_cast<std::size_t>(n));

        for (int i = 0; i < n; ++i) {
            const bool fitsAll = std::ranges::all_of(
                puzzle.statements, [&](const auto& s) { return fits(puzzle.suspects[i], s); });
            // Checks both directions at once: the culprit must fit every statement, and each other
            // suspect must fail at least one.
            EXPECT_EQ(fitsAll, i == puzzle.culprit) << "suspect " << i;
        }
        // One entry for every suspect but the culprit. Together with the check for distinct
        // suspects below, this means that nobody is missing or listed twice.
        ASSERT_EQ(puzzle.ruledOutBy.size(), static_cast<std::size_t>(n - 1));
        std::set<int> ruledOut;
        int previousStatement = 0;
        for (const auto& [suspect, statement] : puzzle.ruledOutBy) {
            ASSERT_GE(statement, 0);
            ASSERT_LT(statement, static_cast<int>(puzzle.statements.size()));
            EXPECT_NE(suspect, puzzle.culprit);
            EXPECT_FALSE(fits(puzzle.suspects[suspect], puzzle.statements[statement]));
            // Equal numbers are allowed, because one statement can rule out several suspects.
            EXPECT_GE(statement, previousStatement);  // hints walk the statements in order
            previousStatement = statement;
            ruledOut.insert(suspect);
        }
        EXPECT_EQ(ruledOut.size(), static_cast<std::size_t>(n - 1));
        EXPECT_GE(puzzle.statements.size(), 1u);
        EXPECT_LE(puzzle.statements.size(), static_cast<std::size_t>(n - 1));

        // Both hat sentences end in "hat.", so this finds either of them. Only the first statement
        // is looked at, as that is where a hat statement has to stand.
        const bool hatStatement = puzzle.statements[0].find("hat.") != std::string::npos;
        // When all suspects match the culprit in this, a hat statement would rule out nobody, so
        // there must not be one.
        const bool allShareHat = std::ranges::all_of(puzzle.suspects, [&](const Suspect& s) {
            return s.hat == puzzle.suspects[puzzle.culprit].hat;
        });
        EXPECT_EQ(hatStatement, !allShareHat);
        if (allShareHat) ++withoutHatStatement;
        // Here the hat alone singles out the culprit, and no statement about an item is needed.
        if (hatStatement && puzzle.statements.size() == 1) ++onlyHatStatement;
    });
    // Both counters must have moved, or the checks for these two forms would have passed without
    // ever meeting them.
    EXPECT_GT(withoutHatStatement, 0);
    EXPECT_GT(onlyHatStatement, 0);
    // Collected over all runs, so every one of the eight names has to appear at least once.
    EXPECT_EQ(emojiByName.size(), 8u);
    // A person and a cooking pan joined by U+200D, which is drawn as one cook; without the joiner,
    // two separate pictures would appear.
    EXPECT_EQ(emojiByName["Captain Crumb"], "\U0001F9D1\u200D\U0001F373");
    EXPECT_EQ(emojiByName["Astro Annie"], "\U0001F9D1\u200D\U0001F680");
    EXPECT_EQ(emojiByName["Nana Noodle"], "\U0001F475");
}

}  // namespace
}  // namespace snoopwick
