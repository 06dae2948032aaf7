#include "domain/puzzles/sequence_puzzle.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "domain/puzzles/generator_helpers.h"
#include "domain/puzzles/item_bank.h"

namespace snoopwick {
namespace {

constexpr std::array<int, 5> kButtons = {3, 4, 4, 4, 4};
constexpr std::array<int, 5> kBaseSteps = {1, 2, 2, 3, 5};

// Entries name the symbols A, B and C: AB, AAB, ABC, ABB, ABCB.
const std::array<std::vector<int>, 5> kPatterns = {
    {{0, 1}, {0, 0, 1}, {0, 1, 2}, {0, 1, 1}, {0, 1, 2, 1}}};

void addOnce(std::vector<int>& values, int value) {
    if (std::ranges::find(values, value) == values.end()) values.push_back(value);
}

SequencePuzzle numberSequence(int difficulty, int buttons, SeededRandom& random) {
    const int extra = difficulty <= 2 ? 0 : random.nextInt(2);
    const int step = forDifficulty(kBaseSteps, difficulty) + extra;
    const int first = random.nextInt(2 * difficulty + 1) + 1;
    const int terms = difficulty <= 2 ? 4 : 5;

    SequencePuzzle puzzle;
    for (int i = 0; i < terms; ++i) puzzle.shown.push_back(std::to_string(first + step * i));
    const int next = first + step * terms;
    puzzle.answer = std::to_string(next);

    std::vector<int> candidates;
    for (const int value : {next, next + 1, next - 1, next + step}) addOnce(candidates, value);
    while (candidates.size() < 4) {
        candidates.push_back(next + 2 * static_cast<int>(candidates.size()));
    }
    for (int i = 0; i < buttons; ++i) puzzle.choices.push_back(std::to_string(candidates[i]));
    random.shuffle(puzzle.choices);
    puzzle.period = 0;
    puzzle.rule = "Each number goes up by " + std::to_string(step) + ".";
    return puzzle;
}

SequencePuzzle pictureSequence(int difficulty, SeededRandom& random) {
    const auto& pattern = kPatterns[std::min(difficulty - 1 + random.nextInt(2), 4)];
    const int length = static_cast<int>(pattern.size());
    const auto symbols = _pick(ItemBank::all(), 3, random);

    // At difficulty 1 and 2 two repeats and one more picture are shown, so the answer is the
    // pattern's second entry; from 3 on three whole repeats, so the answer starts a new one.
    const int total = difficulty <= 2 ? 2 * length + 2 : 3 * length + 1;
    SequencePuzzle puzzle;
    for (int i = 0; i < total - 1; ++i)
        puzzle.shown.emplace_back(symbols[pattern[i % length]].emoji);
    puzzle.answer = std::string(symbols[pattern[(total - 1) % length]].emoji);

    std::vector<PuzzleItem> others;
    std::ranges::copy_if(ItemBank::all(), std::back_inserter(others), [&](const PuzzleItem& item) {
        return std::ranges::find(symbols, item) == symbols.end();
    });
    const PuzzleItem decoy = _pick(others, 1, random)[0];

    // The symbols the pattern uses, in order of first use, and the decoy. The patterns are chosen
    // so that these never outnumber the buttons, and the answer is always one of the symbols.
    std::vector<int> used;
    for (const int entry : pattern) {
        if (std::ranges::find(used, entry) == used.end()) used.push_back(entry);
    }
    for (const int entry : used) puzzle.choices.emplace_back(symbols[entry].emoji);
    puzzle.choices.emplace_back(decoy.emoji);
    random.shuffle(puzzle.choices);
    puzzle.period = length;
    puzzle.rule = "The pattern repeats every " + std::to_string(length) + " pictures.";
    return puzzle;
}

}  // namespace

SequencePuzzle SequencePuzzle::generate(int difficulty, SeededRandom& random, bool numbersOnly) {
    const int buttons = forDifficulty(kButtons, difficulty);
    const bool numbers = numbersOnly || (difficulty >= 4 && random.nextBool());
    return numbers ? numberSequence(difficulty, buttons, random)
                   : pictureSequence(difficulty, random);
}

}  // namespace snoopwick
