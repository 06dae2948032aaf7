/*
 * Builds the rounds of a matching puzzle out of the item groups. The difficulty sets the number of
 * rounds and options, and generate then alternates the two round builders, starting with a clue
 * card round. Both draw from the one generator passed in, so the order of the draws is part of
 * what a seed gives.
 */
#include "domain/puzzles/matching_puzzle.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "domain/puzzles/generator_helpers.h"

namespace snoopwick {
namespace {

constexpr std::array<int, 5> kRounds = {2, 2, 3, 3, 4};
constexpr std::array<int, 5> kOptions = {3, 4, 4, 4, 4};

MatchingRound matchTheClueCard(int optionCount, SeededRandom& random) {
    const ItemGroup group = kItemGroups[random.nextInt(static_cast<int>(kItemGroups.size()))];
    auto options = _pick(ItemBank::inGroup(group), optionCount, random);
    const int answer = random.nextInt(optionCount);
    // A copy, because options is moved into the round below while the prompt and the clue still
    // need this item.
    const PuzzleItem clue = options[answer];
    return MatchingRound{"Find the " + std::string(clue.name) + " that matches the clue card.",
                         clue, std::move(options), answer};
}

MatchingRound oddOneOut(int optionCount, SeededRandom& random) {
    const auto groups = _pick(kItemGroups, 2, random);
    auto options = _pick(ItemBank::inGroup(groups[0]), optionCount - 1, random);
    const PuzzleItem odd =
        ItemBank::inGroup(groups[1])[random.nextInt(static_cast<int>(ItemBank::kItemsPerGroup))];
    options.push_back(odd);
    random.shuffle(options);
    // The shuffle may have moved the odd item, so its index is looked up again by value.
    const auto answer = std::ranges::find(options, odd) - options.begin();
    return MatchingRound{"Which one does not belong with the others?", std::nullopt,
                         std::move(options), static_cast<int>(answer)};
}

}  // namespace

MatchingPuzzle MatchingPuzzle::generate(int difficulty, SeededRandom& random) {
    const int optionCount = forDifficulty(kOptions, difficulty);
    MatchingPuzzle puzzle;
    for (int round = 0; round < forDifficulty(kRounds, difficulty); ++round) {
        puzzle.rounds.push_back(round % 2 == 0 ? matchTheClueCard(optionCount, random)
                                               : oddOneOut(optionCount, random));
    }
    return puzzle;
}

}  // namespace snoopwick
