/*
 * Draws the items for a memory board from the whole bank, as many as the difficulty has pairs, and
 * sets the column count by the number of pairs.
 */
#include "domain/puzzles/memory_puzzle.h"

#include <array>
#include <utility>

#include "domain/puzzles/generator_helpers.h"

namespace snoopwick {
namespace {

constexpr std::array<int, 5> kPairs = {3, 4, 6, 6, 8};

}  // namespace

MemoryPuzzle MemoryPuzzle::generate(int difficulty, SeededRandom& random) {
    const int pairs = forDifficulty(kPairs, difficulty);
    auto cards = _pick(ItemBank::all(), pairs, random);
    cards.insert(cards.end(), cards.begin(), cards.end());
    random.shuffle(cards);
    return MemoryPuzzle{pairs > 3 ? 4 : 3, std::move(cards)};
}

}  // namespace snoopwick
