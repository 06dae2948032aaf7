#pragma once

#include "domain/puzzles/puzzle_data.h"
#include "support/json.h"

namespace snoopwick::packtool {

// The generated record as JSON, fields named as in the record. Items are written as
// {"emoji", "name"}, groups by their value names, the counting puzzle's gap as null and the logic
// puzzle's `ruledOutBy` as an object from suspect index to statement index, in ruling-out order.
Json puzzleToJson(const PuzzleData& puzzle);

}  // namespace snoopwick::packtool
