#pragma once

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "domain/puzzles/memory_puzzle.h"
#include "domain/puzzles/play/puzzle_play.h"
#include "domain/puzzles/play/tile.h"

namespace snoopwick {

// Memory match: turn two cards at a time; a pair stays up, two different cards turn back after a
// moment. Each new hint step shows every card for a little longer than the one before.
//
// The view keeps one timer at a time, either the turn-back of two different cards or the end of a
// peek; a peek replaces a pending turn-back, and the pair turns back when the peek ends.
class MemoryPlay : public PuzzlePlay {
public:
    static constexpr std::chrono::milliseconds kTurnBackAfter{1100};

    explicit MemoryPlay(MemoryPuzzle puzzle) : puzzle_(std::move(puzzle)) {}

    // How long all cards stay up for the hint step `level` (1 to 3).
    static std::chrono::milliseconds peekLength(int level);

    std::string instruction() const override;
    int columns() const { return puzzle_.columns; }
    bool peeking() const { return peeking_; }
    std::vector<Tile> cards() const;

    PlayStep tapCard(int position);
    // A hint step not seen before shows every card for a while.
    PlayStep showHintLevel(int level) override;
    // Ends a peek and turns back two different cards.
    PlayStep wake() override;

private:
    bool faceUp(int position) const;

    MemoryPuzzle puzzle_;
    std::set<int> matched_;
    std::vector<int> open_;  // at most two, in tap order
    bool peeking_ = false;
    int peekedLevel_ = 0;  // the highest hint step already answered with a peek
};

}  // namespace snoopwick
