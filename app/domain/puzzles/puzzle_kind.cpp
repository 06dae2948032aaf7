/*
 * Maps free type text to a puzzle kind and each kind to its fixed texts. The text is normalised,
 * then tried against the keyword rows from top to bottom, and a hash picks the kind when no row
 * matches. The texts are found by using the enumerator's value as an index.
 */
#include "domain/puzzles/puzzle_kind.h"

#include <algorithm>
#include <string>
#include <vector>

#include "domain/puzzles/stable_hash.h"
#include "support/lower_case.h"

namespace snoopwick {
namespace {

struct KindText {
    std::string_view name;
    std::string_view title;
    std::string_view emoji;
};

// Rows must follow the PuzzleKind order, as nothing checks a row against its kind. A row left out
// would still compile: the kinds after it would get their neighbour's texts and the last one empty
// texts.
constexpr std::array<KindText, kPuzzleKinds.size()> kKindTexts = {{
    {"hiddenObject", "Find the hidden things", "🔎"},
    {"spotDifference", "Spot the difference", "👀"},
    {"sequence", "What comes next?", "🔁"},
    {"memory", "Memory match", "🃏"},
    {"maze", "Find the route", "🧭"},
    {"counting", "Count it up", "🔢"},
    {"sorting", "Sort it out", "\U0001F5C2\uFE0F"},  // card index dividers
    {"matching", "Match it", "🧩"},
    {"logic", "Who did it?", "\U0001F575\uFE0F"},  // detective
    {"word", "Word scramble", "🔤"},
}};

// Keywords must be lower case and without underscores, because the text they are searched in has
// been changed to that form.
struct KeywordRow {
    std::vector<std::string_view> keywords;
    PuzzleKind kind;
};

// Searched in this order and by plain substring, so "find the pattern" is a hidden-object puzzle
// and "window" a sequence ("wind"): pack authors rely on the first matching row.
const std::array<KeywordRow, 10>& keywordTable() {
    // Built on the first call and then shared by later ones.
    static const std::array<KeywordRow, 10> table = {{
        {{"hidden", "find"}, PuzzleKind::hiddenObject},
        {{"count", "math", "size", "wheel"}, PuzzleKind::counting},
        {{"difference", "compare", "photo"}, PuzzleKind::spotDifference},
        {{"memory", "remember"}, PuzzleKind::memory},
        {{"maze", "route", "trail", "path", "map", "mirror"}, PuzzleKind::maze},
        {{"logic", "jigsaw", "suspect", "deduc"}, PuzzleKind::logic},
        {{"word", "alphabet", "spell", "letter", "scramble"}, PuzzleKind::word},
        {{"sort", "habitat", "recycl", "parade", "group"}, PuzzleKind::sorting},
        {{"sequence", "pattern", "rhythm", "order", "pose", "dance", "recipe", "mechanism",
          "rotation", "wind", "lock", "number"},
         PuzzleKind::sequence},
        {{"match", "symbol", "shape", "colour", "color", "sound", "ticket", "footprint", "key",
          "part", "build", "mix"},
         PuzzleKind::matching},
    }};
    return table;
}

const KindText& textsOf(PuzzleKind kind) {
    return kKindTexts[static_cast<std::size_t>(kind)];
}

}  // namespace

std::string_view nameOf(PuzzleKind kind) {
    return textsOf(kind).name;
}

std::string_view titleOf(PuzzleKind kind) {
    return textsOf(kind).title;
}

std::string_view emojiOf(PuzzleKind kind) {
    return textsOf(kind).emoji;
}

PuzzleKind puzzleKindFromType(std::string_view type) {
    // "Word_Match" becomes "word match" and is a word puzzle, since the row with "word" stands
    // before the one with "match".
    std::string normalised = text::lowerCase(type);
    std::ranges::replace(normalised, '_', ' ');
    for (const KeywordRow& row : keywordTable()) {
        const bool matches = std::ranges::any_of(row.keywords, [&](std::string_view keyword) {
            return normalised.find(keyword) != std::string::npos;
        });
        if (matches) return row.kind;
    }
    // The remainder is a valid index from 0 to 9. Reordering the kinds, adding one or changing the
    // hash would give existing texts without a keyword another kind, and so another puzzle.
    return kPuzzleKinds[stableHash(normalised) % kPuzzleKinds.size()];
}

}  // namespace snoopwick
