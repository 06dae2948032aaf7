/*
 * Keeps the child's attempt as a list of tapped letter positions and rebuilds the slots, the tiles
 * and the spelled word from it whenever they are asked for. The tap that fills the last slot
 * either finishes the puzzle or leaves the wrong word up and asks for a later wake. That wake
 * empties the slots, unless an undo has cancelled it first.
 */
#include "domain/puzzles/play/word_play.h"

#include <algorithm>

namespace snoopwick {

std::string WordPlay::instruction() const {
    return "Unscramble the letters to spell a detective word.";
}

int WordPlay::revealedCount() const {
    const int length = static_cast<int>(puzzle_.answer.size());
    // The last step leaves two letters for the child to find (but shows one at least), so a
    // three-letter word shows one letter fewer there than at the step before.
    if (hintLevel() == kMaxHintLevel) return std::max(length - 2, 1);
    return hintLevel();
}

std::vector<Tile> WordPlay::answerSlots() const {
    std::vector<Tile> slots;
    const int revealed = revealedCount();
    for (std::size_t i = 0; i < puzzle_.answer.size(); ++i) {
        Tile slot;
        // A tap covers the hint in its slot, and a hint is never part of the attempt. For CAT with
        // one letter revealed, slot 0 shows "c" until the first tap puts its own letter there.
        if (i < picked_.size()) {
            slot.text = puzzle_.letters[picked_[i]];
            slot.label = "Letter " + slot.text;
            slot.state = TileState::selected;
        } else if (static_cast<int>(i) < revealed) {
            const char letter = puzzle_.answer[i];
            // The shift to lower case holds for 'A' to 'Z' only: 'C' becomes 'c'.
            slot.text = std::string(1, static_cast<char>(letter - 'A' + 'a'));
            slot.label = "Hint letter " + std::string(1, letter);
            slot.state = TileState::hinted;
        } else {
            slot.text = "_";
            slot.label = "Empty";
        }
        if (done()) slot.state = TileState::correct;
        slots.push_back(std::move(slot));
    }
    return slots;
}

std::vector<Tile> WordPlay::letters() const {
    std::vector<Tile> tiles;
    for (std::size_t i = 0; i < puzzle_.letters.size(); ++i) {
        // Picks are compared by position, not by letter, so of two equal letters only the tapped
        // one fades. The tile's id is the position plus one, whereas tapLetter takes the position
        // itself.
        const bool picked = std::ranges::find(picked_, static_cast<int>(i)) != picked_.end();
        tiles.push_back({.text = puzzle_.letters[i],
                         .label = "Letter " + puzzle_.letters[i],
                         .state = picked ? TileState::faded : TileState::normal,
                         .tappable = !picked && !done(),
                         .id = static_cast<int>(i) + 1});
    }
    return tiles;
}

std::string WordPlay::attempt() const {
    std::string word;
    for (const int position : picked_) word += puzzle_.letters[position];
    return word;
}

PlayStep WordPlay::tapLetter(int position) {
    if (done() || position < 0 || position >= static_cast<int>(puzzle_.letters.size())) return {};
    if (std::ranges::find(picked_, position) != picked_.end()) return {};
    picked_.push_back(position);
    if (picked_.size() < puzzle_.answer.size()) return {};

    const std::string word = attempt();
    if (puzzle_.check(word)) return finish(word + " \u2014 you spelled it!");
    clearPending_ = true;
    PlayStep step = wrong(word + " is not quite it. Try a different order.");
    step.wakeAfter = kWrongWordShown;
    return step;
}

PlayStep WordPlay::undo() {
    if (!canUndo()) return {};
    picked_.pop_back();
    clearPending_ = false;  // the child is already mending the word
    return {};
}

PlayStep WordPlay::wake() {
    // Without a pending wrong word the picks stay, so a wake arriving after an undo leaves the
    // remaining letters in place.
    if (clearPending_) picked_.clear();
    clearPending_ = false;
    return {};
}

}  // namespace snoopwick
