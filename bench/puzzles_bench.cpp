// Generation time of each puzzle kind at the hardest difficulty, seed changing every iteration so
// that every branch of a generator is measured. Includes creating the seeded generator.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "domain/puzzles/puzzle_data.h"

namespace {

using snoopwick::PuzzleData;
using snoopwick::PuzzleKind;

void generateAtDifficulty5(benchmark::State& state, PuzzleKind kind) {
    std::uint64_t seed = 0;
    for (auto _ : state) {
        auto puzzle = PuzzleData::generate(kind, 5, seed++, "");
        benchmark::DoNotOptimize(puzzle);
    }
}

BENCHMARK_CAPTURE(generateAtDifficulty5, hiddenObject, PuzzleKind::hiddenObject);
BENCHMARK_CAPTURE(generateAtDifficulty5, spotDifference, PuzzleKind::spotDifference);
BENCHMARK_CAPTURE(generateAtDifficulty5, sequence, PuzzleKind::sequence);
BENCHMARK_CAPTURE(generateAtDifficulty5, memory, PuzzleKind::memory);
BENCHMARK_CAPTURE(generateAtDifficulty5, maze, PuzzleKind::maze);
BENCHMARK_CAPTURE(generateAtDifficulty5, counting, PuzzleKind::counting);
BENCHMARK_CAPTURE(generateAtDifficulty5, sorting, PuzzleKind::sorting);
BENCHMARK_CAPTURE(generateAtDifficulty5, matching, PuzzleKind::matching);
BENCHMARK_CAPTURE(generateAtDifficulty5, logic, PuzzleKind::logic);
BENCHMARK_CAPTURE(generateAtDifficulty5, word, PuzzleKind::word);

}  // namespace

BENCHMARK_MAIN();
