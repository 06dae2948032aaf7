#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "domain/puzzles/counting_puzzle.h"
#include "domain/puzzles/hidden_object_puzzle.h"
#include "domain/puzzles/logic_puzzle.h"
#include "domain/puzzles/matching_puzzle.h"
#include "domain/puzzles/maze_puzzle.h"
#include "domain/puzzles/memory_puzzle.h"
#include "domain/puzzles/puzzle_kind.h"
#include "domain/puzzles/sequence_puzzle.h"
#include "domain/puzzles/sorting_puzzle.h"
#include "domain/puzzles/spot_difference_puzzle.h"
#include "domain/puzzles/word_puzzle.h"

namespace snoopwick {

// One generated puzzle: the record of its kind. The alternatives are in PuzzleKind order, so the
// record's index is its kind.
struct PuzzleData {
    using Record = std::variant<HiddenObjectPuzzle, SpotDifferencePuzzle, SequencePuzzle,
                                MemoryPuzzle, MazePuzzle, CountingPuzzle, SortingPuzzle,
                                MatchingPuzzle, LogicPuzzle, WordPuzzle>;

    Record record;

    PuzzleKind kind() const { return static_cast<PuzzleKind>(record.index()); }

    bool operator==(const PuzzleData&) const = default;

    // Deals the puzzle of `kind` that `seed` names, at `difficulty` clamped to 1..5.
    // `lowerCaseType` is the puzzle's type text lower-cased by text::lowerCase: a text speaking of a
    // "number" makes a sequence puzzle use numbers only. The same arguments always give the same puzzle.
    static PuzzleData generate(PuzzleKind kind, int difficulty, std::uint64_t seed,
                               std::string_view lowerCaseType);
};

}  // namespace snoopwick
