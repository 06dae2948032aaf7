/*
 * Compares two pictures cell by cell, with one index meaning the same place in both. The
 * GridSearch holds what has been found; tapAfter() reports taps to it, and the instruction and
 * both pictures read from it, so count and marks change together.
 */
#include "domain/puzzles/play/spot_difference_play.h"

namespace snoopwick {

std::string SpotDifferencePlay::instruction() const {
    return "Tap the " + std::to_string(puzzle_.differences.size()) +
           " things that changed in the right-hand picture. Found " +
           std::to_string(search_.foundCount()) + ".";
}

std::vector<Tile> SpotDifferencePlay::before() const {
    std::vector<Tile> tiles;
    for (int i = 0; i < static_cast<int>(puzzle_.left.size()); ++i) {
        // Left tiles take no hint state and no id, since they are not tapped.
        tiles.push_back({.text = std::string(puzzle_.left[i].emoji),
                         .label = "Left picture: " + std::string(puzzle_.left[i].name),
                         .state = search_.isFound(i) ? TileState::correct : TileState::normal});
    }
    return tiles;
}

std::vector<Tile> SpotDifferencePlay::after() const {
    std::vector<Tile> tiles;
    for (int i = 0; i < static_cast<int>(puzzle_.right.size()); ++i) {
        tiles.push_back({.text = std::string(puzzle_.right[i].emoji),
                         .label = "Right picture: " + std::string(puzzle_.right[i].name),
                         .state = search_.stateOf(i, hintLevel()),
                         .tappable = true,  // a found cell ignores the tap
                         .id = i + 1});
    }
    return tiles;
}

PlayStep SpotDifferencePlay::tapAfter(int cell) {
    if (done() || cell < 0 || cell >= static_cast<int>(puzzle_.right.size())) return {};
    // A second tap on a found difference gives no feedback, so its success is not announced twice.
    if (search_.isFound(cell)) return {};
    // The search hears of the tap before allFound() is asked, so the last difference can finish
    // the puzzle at once.
    search_.tap(cell);
    if (!search_.isSought(cell))
        return wrong("The " + std::string(puzzle_.right[cell].name) +
                     " is the same in both pictures.");
    const std::string text = "Yes! The " + std::string(puzzle_.left[cell].name) +
                             " changed into a " + std::string(puzzle_.right[cell].name) + ".";
    return search_.allFound() ? finish(text) : right(text);
}

}  // namespace snoopwick
