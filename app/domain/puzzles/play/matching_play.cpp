/*
 * Steps through the rounds of a matching puzzle. round_ moves on with each right answer, and once
 * it equals the number of rounds there is no current round left, so each public method tests
 * finished before it uses current. wrongPicks_ holds indices into the current round's options and
 * is emptied when the round changes.
 */
#include "domain/puzzles/play/matching_play.h"

#include <array>

namespace snoopwick {

std::string MatchingPlay::roundHeading() const {
    if (finished()) return {};
    return "Round " + std::to_string(round_ + 1) + " of " + std::to_string(puzzle_.rounds.size());
}

std::string MatchingPlay::instruction() const {
    return finished() ? "All matched! \u2705" : current().prompt;
}

std::string MatchingPlay::spokenTask() const {
    return finished() ? instruction() : roundHeading() + ". " + current().prompt;
}

std::optional<Tile> MatchingPlay::clueCard() const {
    if (finished() || !current().clue) return std::nullopt;
    const PuzzleItem& clue = *current().clue;
    return Tile{.text = std::string(clue.emoji),
                .label = "Clue card: " + std::string(clue.name),
                .state = TileState::selected};
}

std::string MatchingPlay::hintText() const {
    if (finished() || current().clue || hintLevel() < 1) return {};
    // All options but one share a group. The sentence counts them, so that a round of three
    // options does not promise a child three alike.
    static constexpr std::array<std::string_view, 5> kNumbers = {"no", "one", "two", "three",
                                                                 "four"};
    // Everything but the odd one: four options give "three of them".
    const std::size_t alike = current().options.size() - 1;
    const std::string count =
        alike < kNumbers.size() ? std::string(kNumbers[alike]) : std::to_string(alike);
    return "Hint: " + count + " of them are the same kind of thing.";
}

// Fades the first hintLevel() - 1 wrong options that the child has not picked, so level 1 fades
// none. At level 3 with four options and answer 1, options 0 and 2 fade; if 0 was already picked,
// 2 and 3 do. Must not be called once finished, since it reads the current round.
bool MatchingPlay::fadedByHint(int index) const {
    int fades = hintLevel() - 1;
    for (int i = 0; i < static_cast<int>(current().options.size()) && fades > 0; ++i) {
        if (i == current().answer || wrongPicks_.contains(i)) continue;
        if (i == index) return true;
        --fades;
    }
    return false;
}

std::vector<Tile> MatchingPlay::options() const {
    std::vector<Tile> tiles;
    if (finished()) return tiles;
    for (int i = 0; i < static_cast<int>(current().options.size()); ++i) {
        const PuzzleItem& item = current().options[i];
        // Picked and faded options are both wrong ones, so the answer stays normal and tappable.
        const TileState state = wrongPicks_.contains(i) ? TileState::wrong
                                : fadedByHint(i)        ? TileState::faded
                                                        : TileState::normal;
        tiles.push_back({.text = std::string(item.emoji),
                         .label = std::string(item.name),
                         .state = state,
                         .tappable = state == TileState::normal,
                         .id = i + 1});
    }
    return tiles;
}

PlayStep MatchingPlay::tapOption(int index) {
    if (finished() || index < 0 || index >= static_cast<int>(current().options.size())) return {};
    if (wrongPicks_.contains(index) || fadedByHint(index)) return {};
    // Copied before round_ moves on, because current() then means the next round or none.
    const std::string name(current().options[index].name);
    if (index != current().answer) {
        wrongPicks_.insert(index);
        return wrong("Not the " + name + ". Look again!");
    }
    ++round_;
    wrongPicks_.clear();
    const std::string text = "Correct \u2014 the " + name + "!";
    // Asked after round_ has moved on, so the last round's answer ends the play.
    return finished() ? finish(text) : right(text);
}

}  // namespace snoopwick
