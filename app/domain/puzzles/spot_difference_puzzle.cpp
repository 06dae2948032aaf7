/*
 * Builds two equal pictures and then replaces the drawn cells of the right one with items kept in
 * reserve.
 */
#include "domain/puzzles/spot_difference_puzzle.h"

#include <array>

#include "domain/puzzles/generator_helpers.h"

namespace snoopwick {
namespace {

struct Layout {
    int columns;
    int rows;
    int differences;
};

constexpr std::array<Layout, 5> kLayouts = {
    {{3, 3, 2}, {3, 3, 3}, {4, 3, 3}, {4, 4, 4}, {4, 4, 4}}};

}  // namespace

SpotDifferencePuzzle SpotDifferencePuzzle::generate(int difficulty, SeededRandom& random) {
    const Layout layout = forDifficulty(kLayouts, difficulty);
    const int cells = layout.columns * layout.rows;
    // One pick serves both pictures: at difficulty 1 it takes 9 + 2 = 11 items, 0 to 8 for the
    // left picture and 9 and 10 as replacements.
    const auto picked = _pick(ItemBank::all(), cells + layout.differences, random);

    SpotDifferencePuzzle puzzle;
    puzzle.columns = layout.columns;
    puzzle.left.assign(picked.begin(), picked.begin() + cells);
    puzzle.right = puzzle.left;
    puzzle.differences = drawDistinct(layout.differences, cells, random);
    // The replacements are the picked items after the left picture's, so none occurs in it.
    for (std::size_t j = 0; j < puzzle.differences.size(); ++j) {
        // With 9 cells and differences 5 and 2, cell 5 gets item 9 and cell 2 gets item 10.
        puzzle.right[puzzle.differences[j]] = picked[cells + j];
    }
    return puzzle;
}

}  // namespace snoopwick
