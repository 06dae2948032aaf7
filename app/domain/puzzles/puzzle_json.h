#pragma once

#include <string_view>

#include "domain/puzzles/puzzle_data.h"
#include "support/json.h"

namespace snoopwick {

// The generated record as JSON, fields named as in the record. Items are written as {"emoji",
// "name", "group"}, groups by their value names, the counting puzzle's gap as null and the logic
// puzzle's `ruledOutBy` as an object from suspect index to statement index, in ruling-out order.
Json puzzleToJson(const PuzzleData& puzzle);

// What pack authors see of a dealt puzzle (`packtool puzzle` prints it, the game's automation
// snapshot shows it): the type text, the kind with its title and emoji, the difficulty dealt, the
// seed as given and the record.
Json puzzleReport(std::string_view type, int difficulty, const Json& seed,
                  const PuzzleData& puzzle);

}  // namespace snoopwick
