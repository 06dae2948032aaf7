/*
 * Builds display texts from the player's progress: one line of totals, and one line for each
 * puzzle statistic with its stored key turned into a title where a puzzle kind matches.
 */
#include "domain/progress_summary.h"

#include "domain/puzzles/puzzle_kind.h"

namespace snoopwick {
namespace {

// Searches the kinds for one whose stored name equals the key. Falling back to the key keeps a
// statistic visible when no kind bears that name.
std::string kindTitle(const std::string& key) {
    for (PuzzleKind kind : kPuzzleKinds) {
        if (nameOf(kind) == key) return std::string(titleOf(kind));
    }
    return key;
}

}  // namespace

std::string progressStatsLine(const PlayerProgress& progress) {
    const std::string bullet = "   \u2022   ";
    return "Cases solved: " + std::to_string(progress.solvedCount()) + bullet +
           "Stars: " + std::to_string(progress.totalStars()) + bullet +
           "Collectibles: " + std::to_string(progress.collectibles.size());
}

std::vector<std::string> puzzleStrengthLines(const PlayerProgress& progress) {
    std::vector<std::string> lines;
    for (const auto& [key, stat] : progress.puzzleStats) {
        lines.push_back(kindTitle(key) + ": " + std::to_string(stat.solved) + " solved, " +
                        std::to_string(stat.clean) + " without hints");
    }
    return lines;
}

}  // namespace snoopwick
