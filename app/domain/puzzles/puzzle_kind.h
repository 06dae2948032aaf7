#pragma once

#include <array>
#include <string_view>

namespace snoopwick {

// The ten kinds of generated puzzle. The order is fixed: it is the order of the generators and of
// the fallback that `puzzleKindFromType` uses for texts without a keyword.
enum class PuzzleKind {
    hiddenObject,
    spotDifference,
    sequence,
    memory,
    maze,
    counting,
    sorting,
    matching,
    logic,
    word,
};

inline constexpr std::array<PuzzleKind, 10> kPuzzleKinds = {
    PuzzleKind::hiddenObject, PuzzleKind::spotDifference, PuzzleKind::sequence,
    PuzzleKind::memory,       PuzzleKind::maze,           PuzzleKind::counting,
    PuzzleKind::sorting,      PuzzleKind::matching,       PuzzleKind::logic,
    PuzzleKind::word};

// The value name ("hiddenObject"), under which progress counts solved puzzles.
std::string_view nameOf(PuzzleKind kind);

// The title shown after the emoji in the puzzle screen's title bar ("Find the hidden things").
std::string_view titleOf(PuzzleKind kind);

// The kind's emoji; sorting and logic end with the variation selector U+FE0F.
std::string_view emojiOf(PuzzleKind kind);

// The kind that a case's free puzzle type text asks for, looked up in the text lower-cased by the
// full Unicode rules. Never fails: a text naming no keyword falls back to a kind chosen by the
// stable hash of that lower-cased text.
PuzzleKind puzzleKindFromType(std::string_view type);

}  // namespace snoopwick
