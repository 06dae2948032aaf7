/*
 * Turns a counting puzzle, the hint level and the wrong numbers tried so far into tiles, and
 * judges the child's answers. The tiles are built afresh from that state at each call, so a new
 * hint or a wrong answer shows the next time they are asked for. Buttons carry ids from 1, while
 * chooseOption takes an index from 0.
 */
#include "domain/puzzles/play/counting_play.h"

#include <algorithm>

namespace snoopwick {

std::string CountingPlay::hintText() const {
    return hintLevel() >= 2 ? "Hint: " + puzzle_.tip : std::string();
}

std::vector<Tile> CountingPlay::pictures() const {
    // The last step counts all but the last two for the child (one at least), who then counts on.
    const int numbered = hintLevel() >= 3 ? std::max(puzzle_.answer - 2, 1) : 0;
    // Counts targets only, so gaps and other pictures use up no number. With an answer of 5 at
    // hint level 3, the first three targets are captioned 1 to 3.
    int targetsSeen = 0;
    std::vector<Tile> tiles;
    for (const auto& picture : puzzle_.pictures) {
        if (!picture) {
            tiles.push_back({.text = "+", .label = "plus", .gap = true});
            continue;
        }
        Tile tile{.text = std::string(picture->emoji), .label = std::string(picture->name)};
        if (*picture == puzzle_.target) {
            ++targetsSeen;
            if (hintLevel() >= 1) tile.state = TileState::hinted;
            if (targetsSeen <= numbered) {
                tile.caption = std::to_string(targetsSeen);
                tile.label += " number " + tile.caption;
            }
        }
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

// The faded button is the first wrong number not tried yet. With options 3, 4, 5 and answer 4 it
// is the 3, or the 5 if the child had already tried 3. Once every wrong number is tried, nothing
// fades.
bool CountingPlay::fadedByHint(int option) const {
    if (hintLevel() < 3) return false;
    for (int i = 0; i < static_cast<int>(puzzle_.options.size()); ++i) {
        const int number = puzzle_.options[i];
        if (number != puzzle_.answer && !tried_.contains(number)) return i == option;
    }
    return false;
}

std::vector<Tile> CountingPlay::answers() const {
    std::vector<Tile> tiles;
    for (int i = 0; i < static_cast<int>(puzzle_.options.size()); ++i) {
        const int number = puzzle_.options[i];
        const bool tried = tried_.contains(number);
        const bool faded = fadedByHint(i);
        // Tried and faded never hold together, because fadedByHint passes over tried numbers.
        const TileState state = done() && number == puzzle_.answer ? TileState::correct
                                : tried                            ? TileState::wrong
                                : faded                            ? TileState::faded
                                                                   : TileState::normal;
        tiles.push_back({.text = std::to_string(number),
                         .label = "Answer " + std::to_string(number),
                         .state = state,
                         .tappable = !tried && !faded && !done(),
                         .id = i + 1});
    }
    return tiles;
}

PlayStep CountingPlay::chooseOption(int index) {
    if (done() || index < 0 || index >= static_cast<int>(puzzle_.options.size())) return {};
    const int number = puzzle_.options[index];
    // Same test as for tappable in answers, so a tap on a greyed button gives an empty step and no
    // second "wrong".
    if (tried_.contains(number) || fadedByHint(index)) return {};
    const std::string said = std::to_string(number);
    if (number == puzzle_.answer) return finish(said + " is right \u2014 great counting!");
    tried_.insert(number);
    return wrong("Not " + said + ". Count again slowly.");
}

}  // namespace snoopwick
