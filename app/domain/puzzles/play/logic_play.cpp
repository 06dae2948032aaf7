/*
 * Presents the witness statements and the suspects, and judges an accusation. A suspect is out
 * either through a wrong accusation, kept in accused_, or through a hint, worked out from
 * ruledOutBy and the hint level on demand. suspects and tapSuspect apply the same two tests, so a
 * crossed-out card also ignores taps.
 */
#include "domain/puzzles/play/logic_play.h"

#include <algorithm>

namespace snoopwick {

std::string LogicPlay::instruction() const {
    return "Read what the witnesses said. Who fits ALL of it?";
}

std::string LogicPlay::spokenTask() const {
    return instruction() + " " + spokenStatements();
}

std::string LogicPlay::spokenStatements() const {
    std::string said;
    for (const std::string& statement : puzzle_.statements)
        said += (said.empty() ? "" : " ") + statement;
    return said;
}

std::vector<std::string> LogicPlay::statements() const {
    std::vector<std::string> lines;
    for (const std::string& statement : puzzle_.statements)
        lines.push_back("\U0001F5E3\uFE0F " + statement);
    return lines;
}

// Hints rule out the first hintLevel() suspects in ruledOutBy who are not accused yet. If the
// entries name suspects 2, 0 and 3, level 1 rules out 2, or 0 once the child has accused 2. The
// culprit has no entry and so is never ruled out here.
bool LogicPlay::ruledOutByHint(int index) const {
    int shown = 0;
    for (const RuledOut& entry : puzzle_.ruledOutBy) {
        if (shown == hintLevel()) return false;
        if (accused_.contains(entry.suspect)) continue;
        if (entry.suspect == index) return true;
        ++shown;
    }
    return false;
}

std::vector<SuspectCard> LogicPlay::suspects() const {
    std::vector<SuspectCard> cards;
    for (int i = 0; i < static_cast<int>(puzzle_.suspects.size()); ++i) {
        const Suspect& suspect = puzzle_.suspects[i];
        SuspectCard card{.suspect = suspect,
                         .ruledOut = accused_.contains(i) || ruledOutByHint(i),
                         .correct = done() && i == puzzle_.culprit};
        card.tappable = !card.ruledOut && !done();
        card.label = std::string(suspect.name) + ", " + (suspect.hat ? "wearing a hat" : "no hat") +
                     ", holding the " + std::string(suspect.item.name);
        if (card.ruledOut) card.label += ", ruled out";
        if (card.correct) card.label += ", correct";
        cards.push_back(std::move(card));
    }
    return cards;
}

PlayStep LogicPlay::tapSuspect(int index) {
    if (done() || index < 0 || index >= static_cast<int>(puzzle_.suspects.size())) return {};
    if (accused_.contains(index) || ruledOutByHint(index)) return {};
    const std::string name(puzzle_.suspects[index].name);
    if (index == puzzle_.culprit) return finish(name + " fits every statement!");

    accused_.insert(index);
    // Relies on ruledOutBy having an entry for every suspect but the culprit, who has returned
    // above. The entry leads to the statement quoted to the child.
    const auto entry = std::ranges::find(puzzle_.ruledOutBy, index, &RuledOut::suspect);
    const std::string& statement = puzzle_.statements.at(entry->statement);
    return wrong("Not " + name + ": \"" + statement + "\"");
}

}  // namespace snoopwick
