/*
 * Deals a scrambled word and judges attempts at it. The difficulty picks a length range, the range
 * filters a fixed word list, and the random source draws one match and then shuffles its letters.
 * Both steps use the same random source, so the list's order and the order of the calls decide
 * which puzzle a seed gives.
 */
#include "domain/puzzles/word_puzzle.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "domain/puzzles/generator_helpers.h"

namespace snoopwick {
namespace {

constexpr std::array<std::string_view, 40> kWords = {
    "HAT",    "MAP",     "SUN",    "CAT",    "DOG",     "BUS",      "OWL",      "KEY",
    "CLUE",   "SOCK",    "MOON",   "STAR",   "BELL",    "FROG",     "CAKE",     "ROPE",
    "MUSEUM", "ROBOT",   "PIRATE", "BANANA", "PANCAKE", "PLANET",   "PARROT",   "ROCKET",
    "SPY",    "NOTE",    "PAINT",  "CROWN",  "GIGGLE",  "SNEAKY",   "PUZZLE",   "DETECTIVE",
    "LEMON",  "MYSTERY", "TICKET", "ARMOUR", "STATUE",  "DINOSAUR", "TREASURE", "BALLOON"};

struct LengthRange {
    std::size_t shortest;
    std::size_t longest;
};

// One range for each difficulty from 1 to 5. Each must match at least one entry of kWords, since
// generate draws without checking for an empty list. Neighbours overlap: CLUE, with four letters,
// can come at 2 and at 3.
constexpr std::array<LengthRange, 5> kLengths = {{{3, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 9}}};

std::string joined(const std::vector<std::string>& letters) {
    std::string word;
    for (const auto& letter : letters) word += letter;
    return word;
}

}  // namespace

bool WordPuzzle::check(std::string_view attempt) const {
    std::string upper(attempt);
    for (char& c : upper) {
        // Other characters stay as they are, so a stray space makes an attempt at a generated word
        // fail.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper == answer;
}

WordPuzzle WordPuzzle::generate(int difficulty, SeededRandom& random) {
    const LengthRange range = forDifficulty(kLengths, difficulty);
    std::vector<std::string_view> candidates;
    std::ranges::copy_if(kWords, std::back_inserter(candidates), [&](std::string_view word) {
        return word.size() >= range.shortest && word.size() <= range.longest;
    });
    const std::string answer(candidates[random.nextInt(static_cast<int>(candidates.size()))]);

    std::vector<std::string> letters;
    for (const char letter : answer) letters.emplace_back(1, letter);
    // Every word has two different letters, so a shuffle that spells something else always comes.
    do {
        random.shuffle(letters);
    } while (joined(letters) == answer);
    return WordPuzzle{answer, std::move(letters)};
}

}  // namespace snoopwick
