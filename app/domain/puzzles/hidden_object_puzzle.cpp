/*
 * Lays out a grid of distinct pictures and chooses the cells to be found. Both the grid and the
 * number of targets grow with the difficulty, and the targets are cell indexes into the picture
 * list.
 */
#include "domain/puzzles/hidden_object_puzzle.h"

#include <algorithm>
#include <array>
#include <utility>

#include "domain/puzzles/generator_helpers.h"

namespace snoopwick {
namespace {

constexpr std::array<int, 5> kTargets = {2, 2, 3, 3, 4};

}  // namespace

bool HiddenObjectPuzzle::isTarget(int cell) const {
    return std::ranges::find(targets, cell) != targets.end();
}

HiddenObjectPuzzle HiddenObjectPuzzle::generate(int difficulty, SeededRandom& random) {
    const int targetCount = forDifficulty(kTargets, difficulty);
    // Integer division lets the sides grow in turn: 5 × 3, 5 × 4, 6 × 4, 6 × 5, 7 × 5. The largest
    // needs 35 pictures, within the bank's 64, so no cell stays empty.
    const int columns = (difficulty + 1) / 2 + 4;
    const int rows = difficulty / 2 + 3;
    const int cells = columns * rows;

    auto items = _pick(ItemBank::all(), cells, random);
    auto targets = drawDistinct(targetCount, cells, random);
    return HiddenObjectPuzzle{columns, std::move(items), std::move(targets)};
}

}  // namespace snoopwick
