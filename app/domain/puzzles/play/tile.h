#pragma once

#include <string>
#include <string_view>

namespace snoopwick {

// How a puzzle tile is shown. Every view uses the same six looks, so that a child learns once
// what yellow (a hint) or a red cross (not this one) means.
enum class TileState { normal, selected, correct, wrong, hinted, faded };

// What a screen reader says after a tile's label in this state (", selected"); nothing for
// `normal` and `faded`.
std::string_view spokenSuffix(TileState state);

// One letter, picture or number tile of a puzzle view as its rules see it at this moment.
struct Tile {
    std::string text{};   // what the tile shows
    std::string label{};  // what a screen reader says, before the state's suffix
    TileState state = TileState::normal;
    bool tappable = false;  // a tile without a tap action is not a button
    // The tile's place among the tiles that a child can ever tap in the view, from 1 in reading
    // order; it stays the same while the view lives. 0 for tiles that are only shown.
    int id = 0;
    std::string caption{};  // a small line under the text (a running count), or empty
    bool gap = false;       // not a tile but the bold "+" between the two groups of an addition

    std::string spokenLabel() const { return label + std::string(spokenSuffix(state)); }

    bool operator==(const Tile&) const = default;
};

}  // namespace snoopwick
