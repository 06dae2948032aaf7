/*
 * Sorts pictures into baskets, with both held as indexes into the puzzle's items and groups.
 * Tapping goes through choose() and tapBasket(), dragging straight to drop(), so one method judges
 * every placement. placed_ is the single record of progress: pictures() leaves out what is in it,
 * baskets() lists it, and the puzzle ends when it holds as many entries as there are items.
 */
#include "domain/puzzles/play/sorting_play.h"

#include <algorithm>

namespace snoopwick {

std::string SortingPlay::instruction() const {
    return "Tap a picture, then tap the basket it belongs in. (You can also drag it.)";
}

std::string SortingPlay::spokenTask() const {
    std::vector<std::string> labels;
    for (const ItemGroup group : puzzle_.groups) labels.emplace_back(labelOf(group));
    return instruction() + " The baskets are: " + spokenList(labels) + ".";
}

bool SortingPlay::isPlaced(int picture) const {
    return std::ranges::find(placed_, picture, &std::pair<int, int>::first) != placed_.end();
}

std::optional<int> SortingPlay::hintSubject() const {
    // The chosen picture comes first, so the hint moves along when the child picks another one.
    if (chosen_) return chosen_;
    for (int i = 0; i < static_cast<int>(puzzle_.items.size()); ++i)
        if (!isPlaced(i)) return i;
    return std::nullopt;
}

std::vector<Tile> SortingPlay::pictures() const {
    std::vector<Tile> tiles;
    for (int i = 0; i < static_cast<int>(puzzle_.items.size()); ++i) {
        if (isPlaced(i)) continue;
        const PuzzleItem& item = puzzle_.items[i];
        // The id comes from the place in the full list: once the first picture is placed, the
        // second still has id 2.
        tiles.push_back({.text = std::string(item.emoji),
                         .label = std::string(item.name),
                         .state = chosen_ == i ? TileState::selected : TileState::normal,
                         .tappable = true,
                         .id = i + 1});
    }
    return tiles;
}

std::vector<Basket> SortingPlay::baskets() const {
    const std::optional<int> subject = hintSubject();
    std::vector<Basket> baskets;
    for (int b = 0; b < static_cast<int>(puzzle_.groups.size()); ++b) {
        const ItemGroup group = puzzle_.groups[b];
        Basket basket{.emoji = std::string(emojiOf(group)),
                      .label = std::string(labelOf(group)),
                      .tappable = chosen_.has_value()};
        // Walking placed_ in its own order keeps each basket's emoji in the order they were put
        // in.
        for (const auto& [picture, into] : placed_) {
            if (into != b) continue;
            if (!basket.contents.empty()) basket.contents += ' ';
            basket.contents += puzzle_.items[picture].emoji;
        }
        // From the second step on, the basket of the subject's group lights up; the first step has
        // only the line from hintText().
        if (hintLevel() >= 2 && subject && puzzle_.items[*subject].group == group)
            basket.state = TileState::hinted;
        baskets.push_back(std::move(basket));
    }
    return baskets;
}

std::string SortingPlay::hintText() const {
    const std::optional<int> subject = hintSubject();
    if (hintLevel() != 1 || !subject) return {};
    return "Hint: think about what a " + std::string(puzzle_.items[*subject].name) +
           " is. Where would you find it?";
}

PlayStep SortingPlay::choose(int picture) {
    if (picture < 0 || picture >= static_cast<int>(puzzle_.items.size()) || isPlaced(picture))
        return {};
    // Replaces any earlier choice, so at most one picture is chosen.
    chosen_ = picture;
    return {};
}

PlayStep SortingPlay::tapBasket(int basket) {
    if (!chosen_) return {};
    return drop(*chosen_, basket);
}

PlayStep SortingPlay::drop(int picture, int basket) {
    // Refusing a placed picture keeps each one in placed_ once, which the size comparison at the
    // end relies on.
    if (picture < 0 || picture >= static_cast<int>(puzzle_.items.size()) || isPlaced(picture) ||
        basket < 0 || basket >= static_cast<int>(puzzle_.groups.size()))
        return {};
    const PuzzleItem& item = puzzle_.items[picture];
    const std::string name(item.name);
    const std::string label(labelOf(puzzle_.groups[basket]));
    if (item.group != puzzle_.groups[basket]) {
        // The picture stays chosen after a miss, even a dragged one, so the next basket can simply
        // be tapped and the hints talk about it.
        chosen_ = picture;
        return wrong("Hmm, does a " + name + " belong in " + label + "? Try another basket.");
    }
    placed_.emplace_back(picture, basket);
    // Clears the choice even when a different picture was dragged, so that one has to be chosen
    // again.
    chosen_.reset();
    const std::string text = "The " + name + " goes in " + label + "!";
    return placed_.size() == puzzle_.items.size() ? finish(text) : right(text);
}

}  // namespace snoopwick
