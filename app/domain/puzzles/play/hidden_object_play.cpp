/*
 * Joins the items of a hidden-object puzzle with the state of the search. Targets are indices into
 * the items, so the chips and the spoken task look up their names there. Only tapCell changes the
 * search; chips and scene read it afresh at each call.
 */
#include "domain/puzzles/play/hidden_object_play.h"

namespace snoopwick {

std::string HiddenObjectPlay::instruction() const {
    return "Find these things:";
}

std::string HiddenObjectPlay::spokenTask() const {
    std::vector<std::string> names;
    for (const int cell : puzzle_.targets) names.emplace_back(puzzle_.items[cell].name);
    return instruction() + " " + spokenList(names) + ".";
}

std::vector<TargetChip> HiddenObjectPlay::chips() const {
    std::vector<TargetChip> chips;
    for (const int cell : puzzle_.targets) {
        chips.push_back({.emoji = std::string(puzzle_.items[cell].emoji),
                         .name = std::string(puzzle_.items[cell].name),
                         .found = search_.isFound(cell)});
    }
    return chips;
}

std::vector<Tile> HiddenObjectPlay::scene() const {
    std::vector<Tile> tiles;
    for (int i = 0; i < static_cast<int>(puzzle_.items.size()); ++i) {
        tiles.push_back({.text = std::string(puzzle_.items[i].emoji),
                         .label = std::string(puzzle_.items[i].name),
                         .state = search_.stateOf(i, hintLevel()),
                         .tappable = true,  // a found picture ignores the tap
                         .id = i + 1});
    }
    return tiles;
}

PlayStep HiddenObjectPlay::tapCell(int cell) {
    if (done() || cell < 0 || cell >= static_cast<int>(puzzle_.items.size())) return {};
    // Without this a second tap on a found picture would be praised again.
    if (search_.isFound(cell)) return {};
    // Recorded before the answer is chosen, so that scene can mark a miss and allFound below
    // already counts this hit. The last target therefore ends in finish, not right.
    search_.tap(cell);
    const std::string name(puzzle_.items[cell].name);
    if (!search_.isSought(cell)) return wrong("That is a " + name + ". Keep looking!");
    const std::string text = "You found the " + name + "!";
    return search_.allFound() ? finish(text) : right(text);
}

}  // namespace snoopwick
