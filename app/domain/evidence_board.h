#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "domain/case_session.h"
#include "domain/models/pack_manifest.h"

namespace snoopwick {

// The evidence board of one case: the child pins every found clue, then names what happened from
// the session's answers. Wrong answers stay tried (and cannot be chosen again) and leave a hint;
// the right one solves the session. What the reveal then says is below.
class EvidenceBoard {
public:
    static constexpr const char* kInvitation =
        "All clues are on the board. Who or what solved the mystery?";

    // Opens the board on the session, whose stage moves on to the evidence.
    explicit EvidenceBoard(CaseSession& session);

    struct ClueCard {
        int clue = 0;  // index in the case's clue list
        std::string text;
        bool pinned = false;
        // The clue that rules out the wrong suspect just named: shown in the hint look.
        bool marked = false;
        std::string label;  // "Clue: {clue}", with ", pinned" and ", read this clue again"

        bool operator==(const ClueCard&) const = default;
    };
    // The found clues, in the order of the case's clue list.
    std::vector<ClueCard> clueCards() const;

    // Pins a found clue (again, if it was pinned) and answers what to say, in order: the clue,
    // then, once every clue is pinned, the invitation to name what happened.
    std::vector<std::string> pin(int clue);

    // The answers are offered only once every clue is pinned.
    bool answersOffered() const { return session_.allCluesPinned(); }

    struct Answer {
        std::string text;
        bool tried = false;
        std::string shown;  // "👉 {answer}", or "✖ {answer}" once tried
        std::string label;  // the answer, or "{answer}, not this one" once tried

        bool operator==(const Answer&) const = default;
    };
    std::vector<Answer> answers() const;

    enum class Verdict { right, wrong, notOffered };
    // Names the answer at this place of the session's choices. A wrong one is remembered as tried
    // and leaves the session's hint; one already tried, or any after the case is solved, is not
    // offered.
    Verdict accuse(int choice);

    const std::optional<std::string>& lastHint() const { return lastHint_; }
    bool solved() const { return session_.stage() == CaseStage::solved; }

private:
    CaseSession& session_;
    std::set<std::string, std::less<>> wrongChoices_;
    std::optional<std::string> lastHint_;
};

// What the reveal of a solved case says.
namespace reveal {

// "{answer}", an empty line, "{reveal}".
std::string solutionText(const MysteryCase& mysteryCase);
// "Case complete ⭐", then the careful-detective part and the sparkle part or their tips.
std::string starsLine(const CaseOutcome& outcome);
// "Every {title} case solved!", a line break, "You earned the {badge}!".
std::string badgeLine(const PackManifest& manifest);

}  // namespace reveal

}  // namespace snoopwick
