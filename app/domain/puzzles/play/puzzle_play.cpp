/*
 * Joins the parts with commas and a last "and"; no parts give an empty string.
 */
#include "domain/puzzles/play/puzzle_play.h"

namespace snoopwick {

std::string PuzzlePlay::spokenList(const std::vector<std::string>& parts) {
    std::string said;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) said += i + 1 == parts.size() ? " and " : ", ";
        said += parts[i];
    }
    return said;
}

}  // namespace snoopwick
