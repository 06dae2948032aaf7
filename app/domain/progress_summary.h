#pragma once

#include <string>
#include <vector>

#include "domain/models/progress.h"

namespace snoopwick {

// "Cases solved: 4   •   Stars: 9   •   Collectibles: 2": the parent area's line of numbers.
std::string progressStatsLine(const PlayerProgress& progress);

// One line per puzzle statistic, in the order the progress holds them: "Memory match: 5 solved,
// 3 without hints". A key that names no puzzle kind is shown as it is.
std::vector<std::string> puzzleStrengthLines(const PlayerProgress& progress);

}  // namespace snoopwick
