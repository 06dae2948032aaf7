#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "domain/puzzles/matching_puzzle.h"
#include "domain/puzzles/play/puzzle_play.h"
#include "domain/puzzles/play/tile.h"

namespace snoopwick {

// Matching: rounds played one after another, each asking for one picture among its options.
// Hints fade wrong options; the hint level carries over from round to round.
class MatchingPlay : public PuzzlePlay {
public:
    explicit MatchingPlay(MatchingPuzzle puzzle) : puzzle_(std::move(puzzle)) {}

    bool finished() const { return round_ >= static_cast<int>(puzzle_.rounds.size()); }
    // "Round 2 of 3"; empty once every round is played.
    std::string roundHeading() const;
    // The round's prompt, or "All matched! ✅" once every round is played.
    std::string instruction() const override;
    // "Round 1 of 3. {prompt}" (a match round's prompt names its clue card).
    std::string spokenTask() const override;
    // The clue card of a match round; none in odd-one-out rounds and once finished.
    std::optional<Tile> clueCard() const;
    // The help line of an odd-one-out round from the first hint on; empty otherwise.
    std::string hintText() const;
    // The current round's options, numbered from 1 in each round.
    std::vector<Tile> options() const;

    PlayStep tapOption(int index);

private:
    const MatchingRound& current() const { return puzzle_.rounds[round_]; }
    bool fadedByHint(int index) const;

    MatchingPuzzle puzzle_;
    int round_ = 0;
    std::set<int> wrongPicks_;
};

}  // namespace snoopwick
