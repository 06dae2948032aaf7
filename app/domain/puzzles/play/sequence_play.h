#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "domain/puzzles/play/puzzle_play.h"
#include "domain/puzzles/play/tile.h"
#include "domain/puzzles/sequence_puzzle.h"

namespace snoopwick {

// "What comes next?": pick the element that continues the numbers or the picture pattern. Hints
// light up the repeating unit of a pattern, then say the rule, then fade one wrong choice.
class SequencePlay : public PuzzlePlay {
public:
    explicit SequencePlay(SequencePuzzle puzzle) : puzzle_(std::move(puzzle)) {}

    std::string instruction() const override;
    // The instruction after the sequence as far as it is shown.
    std::string spokenTask() const override;
    // A pattern of pictures, not a row of numbers.
    bool ofPictures() const { return puzzle_.period > 0; }
    // "Hint: {rule}" from the second step on; empty before.
    std::string hintText() const;
    // The sequence as far as it is shown.
    std::vector<Tile> shown() const;
    // The "?" after the sequence, which shows the answer once it is found.
    Tile missingStep() const;
    // One button per choice, in order.
    std::vector<Tile> choices() const;

    PlayStep choose(int index);

private:
    // What a screen reader calls an element: a picture's name, or the number itself.
    static std::string describe(std::string_view element);
    bool fadedByHint(int index) const;

    SequencePuzzle puzzle_;
    std::set<int> tried_;  // wrong choices, by position
};

}  // namespace snoopwick
