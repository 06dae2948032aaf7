/*
 * Deals a puzzle by clamping the difficulty, seeding a new generator and passing both to the
 * chosen kind's own generate, whose result becomes the variant's active record.
 */
#include "domain/puzzles/puzzle_data.h"

#include <algorithm>
#include <stdexcept>

namespace snoopwick {

// Only the number of alternatives is checked here. Swapping two of them would still compile, but
// kind() would then report the wrong kind, because it casts the index.
static_assert(std::variant_size_v<PuzzleData::Record> == kPuzzleKinds.size());

PuzzleData PuzzleData::generate(PuzzleKind kind, int difficulty, std::uint64_t seed,
                                std::string_view lowerCaseType) {
    // Clamped once for all kinds: 0 is dealt as 1 and 9 as 5.
    const int d = std::clamp(difficulty, 1, 5);
    SeededRandom random(seed);
    switch (kind) {
        case PuzzleKind::hiddenObject:
            return {HiddenObjectPuzzle::generate(d, random)};
        case PuzzleKind::spotDifference:
            return {SpotDifferencePuzzle::generate(d, random)};
        case PuzzleKind::sequence:
            return {SequencePuzzle::generate(
                d, random, lowerCaseType.find("number") != std::string_view::npos)};
        case PuzzleKind::memory:
            return {MemoryPuzzle::generate(d, random)};
        case PuzzleKind::maze:
            return {MazePuzzle::generate(d, random)};
        case PuzzleKind::counting:
            return {CountingPuzzle::generate(d, random)};
        case PuzzleKind::sorting:
            return {SortingPuzzle::generate(d, random)};
        case PuzzleKind::matching:
            return {MatchingPuzzle::generate(d, random)};
        case PuzzleKind::logic:
            return {LogicPuzzle::generate(d, random)};
        case PuzzleKind::word:
            return {WordPuzzle::generate(d, random)};
    }
    // Reached only when `kind` holds a value that is none of the enumerators.
    throw std::invalid_argument("PuzzleData::generate: unknown puzzle kind");
}

}  // namespace snoopwick
