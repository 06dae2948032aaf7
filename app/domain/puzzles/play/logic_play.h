#pragma once

#include <set>
#include <string>
#include <vector>

#include "domain/puzzles/logic_puzzle.h"
#include "domain/puzzles/play/puzzle_play.h"

namespace snoopwick {

// One suspect's card as the logic view shows it now.
struct SuspectCard {
    Suspect suspect{};
    bool ruledOut = false;  // accused wrongly or ruled out by a hint: greyed, crossed, not tappable
    bool correct = false;   // the culprit, once found
    bool tappable = false;
    std::string label{};  // what a screen reader says

    bool operator==(const SuspectCard&) const = default;
};

// "Who did it?": read the witness statements and tap the one suspect who fits all of them. Each
// hint step rules out one more innocent suspect, in the order the statements rule them out.
class LogicPlay : public PuzzlePlay {
public:
    explicit LogicPlay(LogicPuzzle puzzle) : puzzle_(std::move(puzzle)) {}

    std::string instruction() const override;
    // The instruction and every statement: without them the puzzle cannot be solved.
    std::string spokenTask() const override;
    // The statements in order, each after a speaking head.
    std::vector<std::string> statements() const;
    // The statements in order as one text, as the statements' speaker says them.
    std::string spokenStatements() const;
    std::vector<SuspectCard> suspects() const;

    PlayStep tapSuspect(int index);

private:
    bool ruledOutByHint(int index) const;

    LogicPuzzle puzzle_;
    std::set<int> accused_;  // suspects the child picked wrongly
};

}  // namespace snoopwick
