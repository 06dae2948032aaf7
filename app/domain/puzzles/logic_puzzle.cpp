/*
 * Makes a puzzle in which clues rule out every suspect but one. Suspects get a random hat and a
 * distinct item each, then a culprit is drawn, and the statements are built from how the others
 * differ from that culprit. Each innocent suspect gets exactly one entry in ruledOutBy, pairing
 * the suspect's index with that of the statement that clears them.
 */
#include "domain/puzzles/logic_puzzle.h"

#include <algorithm>
#include <array>

#include "domain/puzzles/generator_helpers.h"

namespace snoopwick {
namespace {

struct SuspectProfile {
    std::string_view name;
    std::string_view emoji;
};

// The people emoji are zero-width-joiner sequences (person + U+200D + what marks their job).
constexpr std::array<SuspectProfile, 8> kSuspectTable = {{
    {"Captain Crumb", "\U0001F9D1\u200D\U0001F373"},
    {"Professor Puddle", "\U0001F9D1\u200D\U0001F3EB"},
    {"Nana Noodle", "👵"},
    {"Buster the Guard", "💂"},
    {"Robo-Polish 3000", "🤖"},
    {"Painter Pip", "\U0001F9D1\u200D\U0001F3A8"},
    {"Farmer Fizz", "\U0001F9D1\u200D\U0001F33E"},
    {"Astro Annie", "\U0001F9D1\u200D\U0001F680"},
}};

// The largest count must not exceed the eight profiles, or the loop in generate would read past
// the picked ones.
constexpr std::array<int, 5> kSuspectCounts = {3, 3, 4, 4, 5};

}  // namespace

LogicPuzzle LogicPuzzle::generate(int difficulty, SeededRandom& random) {
    const int count = forDifficulty(kSuspectCounts, difficulty);
    const auto profiles = _pick(kSuspectTable, count, random);
    const auto items = _pick(ItemBank::all(), count, random);

    LogicPuzzle puzzle;
    for (int i = 0; i < count; ++i) {
        const bool hat = random.nextBool();
        puzzle.suspects.push_back(Suspect{profiles[i].name, profiles[i].emoji, hat, items[i]});
    }
    puzzle.culprit = random.nextInt(count);

    const bool culpritHat = puzzle.suspects[puzzle.culprit].hat;
    const bool anyHatDifferent = std::ranges::any_of(
        puzzle.suspects, [&](const Suspect& suspect) { return suspect.hat != culpritHat; });
    // The hat clue is given only if it rules somebody out. When all hats match, the item clues do
    // the whole work.
    if (anyHatDifferent) {
        puzzle.statements.emplace_back(culpritHat ? "The mystery helper was wearing a hat."
                                                  : "The mystery helper was NOT wearing a hat.");
        for (int i = 0; i < count; ++i) {
            // The hat clue is the first statement added, hence index 0.
            if (puzzle.suspects[i].hat != culpritHat) puzzle.ruledOutBy.push_back({i, 0});
        }
    }
    for (int i = 0; i < count; ++i) {
        // Skips the culprit and those the hat clue already cleared.
        if (i == puzzle.culprit || puzzle.suspects[i].hat != culpritHat) continue;
        // The size is read before the push, so it is the index of the statement added next. With
        // hats yes, no, yes and culprit 0, the pairs are {1, 0} and {2, 1}.
        puzzle.ruledOutBy.push_back({i, static_cast<int>(puzzle.statements.size())});
        puzzle.statements.push_back("The mystery helper was not holding the " +
                                    std::string(puzzle.suspects[i].item.name) + ".");
    }
    return puzzle;
}

}  // namespace snoopwick
