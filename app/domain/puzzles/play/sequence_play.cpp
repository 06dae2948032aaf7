/*
 * Shows a sequence with its last step missing and takes guesses by position in the choices. A
 * wrong guess goes into tried_, which choices() reads to mark the tile and fadedByHint() reads to
 * pick the one to fade. The right guess is not stored there; it sets done(), and missingStep() and
 * choices() then show the answer.
 */
#include "domain/puzzles/play/sequence_play.h"

#include <algorithm>

#include "domain/puzzles/item_bank.h"

namespace snoopwick {

std::string SequencePlay::instruction() const {
    return "What comes next?";
}

std::string SequencePlay::spokenTask() const {
    std::string said;
    // Elements 2, 4, 6 are said as "2, 4, 6. What comes next?".
    for (const std::string& element : puzzle_.shown)
        said += (said.empty() ? "" : ", ") + describe(element);
    return said + ". " + instruction();
}

std::string SequencePlay::hintText() const {
    return hintLevel() >= 2 ? "Hint: " + puzzle_.rule : std::string();
}

std::string SequencePlay::describe(std::string_view element) {
    const auto items = ItemBank::all();
    const auto found = std::ranges::find(items, element, &PuzzleItem::emoji);
    // An element that is no emoji in the bank, such as a number, is returned as it stands.
    return std::string(found != items.end() ? found->name : element);
}

std::vector<Tile> SequencePlay::shown() const {
    // A number sequence has no repeating unit to light up.
    const int hintedUnit = hintLevel() >= 1 ? puzzle_.period : 0;
    std::vector<Tile> tiles;
    // With a period of 3 the first three tiles light up, and the later repeats stay normal.
    for (int i = 0; i < static_cast<int>(puzzle_.shown.size()); ++i) {
        const std::string& element = puzzle_.shown[i];
        tiles.push_back({.text = element,
                         .label = "Step " + std::to_string(i + 1) + ": " + describe(element),
                         .state = i < hintedUnit ? TileState::hinted : TileState::normal});
    }
    return tiles;
}

Tile SequencePlay::missingStep() const {
    if (done())
        return {.text = puzzle_.answer,
                .label = "Next: " + describe(puzzle_.answer),
                .state = TileState::correct};
    return {.text = "?", .label = "Missing step", .state = TileState::selected};
}

bool SequencePlay::fadedByHint(int index) const {
    if (hintLevel() < 3) return false;
    // Fades the first wrong choice not yet tried. As choose() refuses a faded tile, it never
    // enters tried_, so the same one stays faded for as long as the level is 3. If the first wrong
    // choice was tried before the hint, the next wrong one fades instead.
    for (int i = 0; i < static_cast<int>(puzzle_.choices.size()); ++i) {
        if (puzzle_.choices[i] != puzzle_.answer && !tried_.contains(i)) return i == index;
    }
    return false;
}

std::vector<Tile> SequencePlay::choices() const {
    std::vector<Tile> tiles;
    for (int i = 0; i < static_cast<int>(puzzle_.choices.size()); ++i) {
        const std::string& choice = puzzle_.choices[i];
        const bool tried = tried_.contains(i);
        const bool faded = fadedByHint(i);
        const TileState state = done() && choice == puzzle_.answer ? TileState::correct
                                : tried                            ? TileState::wrong
                                : faded                            ? TileState::faded
                                                                   : TileState::normal;
        // The tap condition matches what choose() refuses; change the two together, or a button
        // will do nothing when tapped.
        tiles.push_back({.text = choice,
                         .label = "Choose " + describe(choice),
                         .state = state,
                         .tappable = !tried && !faded && !done(),
                         .id = i + 1});
    }
    return tiles;
}

PlayStep SequencePlay::choose(int index) {
    if (done() || index < 0 || index >= static_cast<int>(puzzle_.choices.size())) return {};
    if (tried_.contains(index) || fadedByHint(index)) return {};
    // Compares the text and not the position, as choices() does when it marks the answer.
    if (puzzle_.choices[index] == puzzle_.answer)
        return finish("That comes next \u2014 pattern cracked!");
    tried_.insert(index);
    return wrong("Not that one. Look at how the pattern repeats.");
}

}  // namespace snoopwick
