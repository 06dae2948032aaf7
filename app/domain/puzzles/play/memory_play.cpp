/*
 * Runs a memory match on card positions: tapCard() puts a card into open_, and a second one either
 * moves both to matched_ or leaves them up until wake() clears them. A hint starts a peek over the
 * same state, which blocks taps until wake() ends it. cards() works out each tile afresh from
 * those fields, so no separate picture of the board has to be kept in step.
 */
#include "domain/puzzles/play/memory_play.h"

#include <algorithm>

namespace snoopwick {

std::chrono::milliseconds MemoryPlay::peekLength(int level) {
    // Steps 1, 2 and 3 give 1400, 1900 and 2400 ms.
    return std::chrono::milliseconds(900 + 500 * level);
}

std::string MemoryPlay::instruction() const {
    return "Flip two cards at a time and find all the pairs.";
}

bool MemoryPlay::faceUp(int position) const {
    return peeking_ || matched_.contains(position) ||
           std::ranges::find(open_, position) != open_.end();
}

std::vector<Tile> MemoryPlay::cards() const {
    std::vector<Tile> tiles;
    for (int i = 0; i < static_cast<int>(puzzle_.cards.size()); ++i) {
        const std::string number = "Card " + std::to_string(i + 1);
        const bool matched = matched_.contains(i);
        const bool open = std::ranges::find(open_, i) != open_.end();
        Tile tile{.state = matched ? TileState::correct
                           : open  ? TileState::selected
                                   : TileState::normal,
                  .tappable = true,  // a card that is up ignores the tap
                  .id = i + 1};
        // In a peek the face shows but the state stays normal, because the state looks at matched_
        // and open_ alone.
        if (faceUp(i)) {
            tile.text = std::string(puzzle_.cards[i].emoji);
            tile.label = number + ": " + std::string(puzzle_.cards[i].name);
        } else {
            tile.text = "\u2753";
            tile.label = number + ", face down";
        }
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

PlayStep MemoryPlay::tapCard(int position) {
    if (position < 0 || position >= static_cast<int>(puzzle_.cards.size())) return {};
    // Refusing taps while two cards wait keeps open_ at two at most, and refusing a card that is
    // up stops it from pairing with itself.
    if (done() || peeking_ || open_.size() == 2 || faceUp(position)) return {};
    open_.push_back(position);
    if (open_.size() < 2) return {};

    const PuzzleItem& first = puzzle_.cards[open_[0]];
    const PuzzleItem& second = puzzle_.cards[open_[1]];
    if (first == second) {
        matched_.insert(open_.begin(), open_.end());
        open_.clear();
        const std::string text = "A pair of " + std::string(first.name) + "!";
        return matched_.size() == puzzle_.cards.size() ? finish(text) : right(text);
    }
    PlayStep step =
        wrong(std::string(first.name) + " and " + std::string(second.name) + " do not match.");
    step.wakeAfter = kTurnBackAfter;
    return step;
}

PlayStep MemoryPlay::showHintLevel(int level) {
    PuzzlePlay::showHintLevel(level);
    // Compares the level after the base class has clamped it; a repeated or lower level starts no
    // new peek.
    if (hintLevel() <= peekedLevel_) return {};
    peekedLevel_ = hintLevel();
    peeking_ = true;
    // Replaces a pending turn-back: wake() turns the pair back when the peek ends.
    return {.wakeAfter = peekLength(peekedLevel_)};
}

PlayStep MemoryPlay::wake() {
    // A single open card outlives the peek, so the child can go on to its second card.
    peeking_ = false;
    // Two open cards are always two different ones: a pair moves to the matched cards at once.
    if (open_.size() == 2) open_.clear();
    return {};
}

}  // namespace snoopwick
