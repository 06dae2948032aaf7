#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "domain/puzzles/play/puzzle_play.h"
#include "domain/puzzles/play/tile.h"
#include "domain/puzzles/word_puzzle.h"

namespace snoopwick {

// Word scramble: tap the letters in order to spell the answer into its slots. A wrong full word
// stays up for a moment so that the child can read it, then the slots empty again.
class WordPlay : public PuzzlePlay {
public:
    static constexpr std::chrono::milliseconds kWrongWordShown{900};

    explicit WordPlay(WordPuzzle puzzle) : puzzle_(std::move(puzzle)) {}

    std::string instruction() const override;

    // One slot per letter of the answer: picked letters, then revealed hint letters, then blanks.
    std::vector<Tile> answerSlots() const;
    // The scrambled letters; a picked one is faded and cannot be tapped again.
    std::vector<Tile> letters() const;
    // How many slots show the answer's own letter as help at the current hint level.
    int revealedCount() const;
    bool canUndo() const { return !picked_.empty() && !done(); }

    PlayStep tapLetter(int position);
    PlayStep undo();
    // Empties the slots after a wrong word, unless the child has changed them since.
    PlayStep wake() override;

private:
    std::string attempt() const;

    WordPuzzle puzzle_;
    std::vector<int> picked_;  // letter positions in tap order
    bool clearPending_ = false;
};

}  // namespace snoopwick
