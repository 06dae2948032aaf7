/*
 * Turns a session into the cards and answers of the evidence board and passes the child's choices
 * back to it. Pinning comes first: once the last clue is pinned the session moves to the accuse
 * stage, and only then does accuse take an answer. The session keeps clues, pins and the stage,
 * while the board adds the answers already tried and the last hint. The session is held by
 * reference and must outlive the board.
 */
#include "domain/evidence_board.h"

#include "domain/scoring.h"

namespace snoopwick {

EvidenceBoard::EvidenceBoard(CaseSession& session) : session_(session) {
    session_.advanceTo(CaseStage::evidence);
}

std::vector<EvidenceBoard::ClueCard> EvidenceBoard::clueCards() const {
    std::vector<ClueCard> cards;
    const auto& clues = session_.mysteryCase().clues;
    for (int i = 0; i < static_cast<int>(clues.size()); ++i) {
        if (!session_.foundClues().contains(i)) continue;
        const bool pinned = session_.pinnedClues().contains(i);
        // When no suspect is ruled out the optional is empty and equals no index, so no card is
        // marked.
        const bool marked = session_.ruledOutClue() == i;
        cards.push_back({i, clues[i], pinned, marked,
                         "Clue: " + clues[i] + (pinned ? ", pinned" : "") +
                             (marked ? ", read this clue again" : "")});
    }
    return cards;
}

std::vector<std::string> EvidenceBoard::pin(int clue) {
    if (!session_.foundClues().contains(clue)) return {};
    session_.pinClue(clue);
    std::vector<std::string> said{session_.mysteryCase().clues.at(clue)};
    // Tested after the pin, so the last clue brings its invitation in the same call. Pinning any
    // clue again once the board is full repeats the invitation.
    if (session_.allCluesPinned()) {
        session_.advanceTo(CaseStage::accuse);
        said.emplace_back(kInvitation);
    }
    return said;
}

std::vector<EvidenceBoard::Answer> EvidenceBoard::answers() const {
    std::vector<Answer> answers;
    for (const std::string& choice : session_.choices()) {
        const bool tried = wrongChoices_.contains(choice);
        answers.push_back({choice, tried, (tried ? "\u2716 " : "\U0001F449 ") + choice,
                           tried ? choice + ", not this one" : choice});
    }
    return answers;
}

EvidenceBoard::Verdict EvidenceBoard::accuse(int choice) {
    const auto& choices = session_.choices();
    // The range tests come before the lookup in choices, so a bad index never reaches it. Refused
    // choices do not count as wrong guesses.
    if (!answersOffered() || solved() || choice < 0 ||
        choice >= static_cast<int>(choices.size()) || wrongChoices_.contains(choices[choice]))
        return Verdict::notOffered;
    if (session_.accuse(choices[choice])) return Verdict::right;
    wrongChoices_.insert(choices[choice]);
    // Must follow the session's accuse, which has just updated the guess count and the ruled-out
    // clue that the hint is built from.
    lastHint_ = session_.accuseHint();
    return Verdict::wrong;
}

namespace reveal {

std::string solutionText(const MysteryCase& mysteryCase) {
    return mysteryCase.answer + "\n\n" + mysteryCase.reveal;
}

std::string starsLine(const CaseOutcome& outcome) {
    constexpr const char* kApart = "   \u2022   ";
    return std::string("Case complete \u2B50") + kApart +
           (outcome.hintsUsed <= Scoring::kMostHintsForCarefulStar ? "Careful detective \u2B50" : "Tip: use fewer hints for a star") +
           kApart +
           (outcome.bonusFound ? "Sharp eyes bonus \u2B50" : "Tip: look for the hidden sparkle \u2728");
}

std::string badgeLine(const PackManifest& manifest) {
    return "Every " + manifest.title + " case solved!\nYou earned the " +
           manifest.badgeDisplayName() + "!";
}

}  // namespace reveal

}  // namespace snoopwick
