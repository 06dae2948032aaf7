/*
 * Looks up items for the records, flattens tile lists into plain vectors and makes expected steps,
 * so the play tests can compare whole boards in one line. The stream operators serve failure
 * messages: gtest finds them through the types' namespace and prints words instead of raw values.
 * Within snoopwick, testing:: names the namespace below, not gtest's own.
 */
#pragma once
// Helpers shared by the tests of the puzzle views' play rules: records are written by hand from
// named bank items, and tiles are compared by what a child sees and hears.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "domain/puzzles/item_bank.h"
#include "domain/puzzles/play/puzzle_play.h"
#include "domain/puzzles/play/tile.h"

namespace snoopwick {

inline std::ostream& operator<<(std::ostream& out, TileState state) {
    // Indexed by the enumerator's value, so the names must keep the order and number of the
    // TileState enumerators; a value above 5 would read past the array.
    static constexpr std::string_view kNames[] = {"normal", "selected", "correct",
                                                  "wrong",  "hinted",   "faded"};
    return out << kNames[static_cast<int>(state)];
}

inline std::ostream& operator<<(std::ostream& out, const PlayStep& step) {
    // Only the parts that are set are printed; an empty step prints nothing.
    if (step.feedback)
        out << (step.feedback->correct ? "right: " : "wrong: ") << step.feedback->text;
    if (step.solved) out << " (solved)";
    if (step.wakeAfter) out << " (wake after " << step.wakeAfter->count() << " ms)";
    return out;
}

namespace testing {

// The bank item with this name.
inline PuzzleItem item(std::string_view name) {
    const auto all = ItemBank::all();
    const auto found = std::ranges::find(all, name, &PuzzleItem::name);
    // A misspelt name stops the test with that name in the exception, rather than reading through
    // the end iterator.
    if (found == all.end()) throw std::invalid_argument(std::string(name));
    return *found;
}

inline std::vector<TileState> statesOf(const std::vector<Tile>& tiles) {
    std::vector<TileState> states;
    for (const Tile& tile : tiles) states.push_back(tile.state);
    return states;
}

inline std::vector<std::string> textsOf(const std::vector<Tile>& tiles) {
    std::vector<std::string> texts;
    for (const Tile& tile : tiles) texts.push_back(tile.text);
    return texts;
}

inline std::vector<std::string> spokenOf(const std::vector<Tile>& tiles) {
    std::vector<std::string> labels;
    for (const Tile& tile : tiles) labels.push_back(tile.spokenLabel());
    return labels;
}

inline std::vector<bool> tappableOf(const std::vector<Tile>& tiles) {
    std::vector<bool> tappable;
    for (const Tile& tile : tiles) tappable.push_back(tile.tappable);
    return tappable;
}

inline PlayStep rightStep(std::string text) {
    // The members after the feedback keep their defaults, so a step that also solves has to set
    // solved itself.
    return {Feedback{true, std::move(text)}};
}
inline PlayStep wrongStep(std::string text) {
    return {Feedback{false, std::move(text)}};
}
inline PlayStep solvingStep(std::string text) {
    PlayStep step = rightStep(std::move(text));
    step.solved = true;
    return step;
}

}  // namespace testing
}  // namespace snoopwick
