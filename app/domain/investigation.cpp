/*
 * Translates a session's state into the texts, sizes and steps of the investigation screen, and
 * passes taps and solved puzzles on to it. It keeps no state of its own: tapSpot and collectPuzzle
 * change the session, and the other functions read it afresh, so their results must be fetched
 * again after a change. Spots, puzzles and clues are addressed by their index in the session's
 * lists.
 */
#include "domain/investigation.h"

#include <algorithm>

namespace snoopwick::investigation {

namespace {

constexpr double kSpotShare = 0.085;
constexpr double kSmallestSpot = 44;
constexpr double kLargestSpot = 72;
constexpr double kBonusShare = 0.7;

const char* stateName(StepState state) {
    switch (state) {
        case StepState::done:
            return "done";
        case StepState::ready:
            return "ready";
        case StepState::locked:
            break;
    }
    return "locked";
}

// Done wins over ready, so a finished step never shows as locked or open again.
StepState stateOf(bool done, bool ready) {
    if (done) return StepState::done;
    return ready ? StepState::ready : StepState::locked;
}

NotebookStep step(int number, std::string title, std::string subtitle, StepState state,
                  std::string buttonLabel, std::optional<int> puzzle) {
    // Built before the return moves the title away. Step 1 reads "Step 1, Search the scene, ready"
    // until the scene is explored.
    std::string label = "Step " + std::to_string(number) + ", " + title + ", " + stateName(state);
    return {number, std::move(title), std::move(subtitle), state, std::move(buttonLabel), puzzle,
            std::move(label)};
}

}  // namespace

std::string sceneLine(const MysteryCase& mysteryCase) {
    return "Tap the \U0001F50D spots to search the " + mysteryCase.location + ".";
}

std::vector<SpotLook> spotLooks(const CaseSession& session) {
    std::vector<SpotLook> looks;
    const auto& spots = session.hotspots();
    for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
        const bool searched = session.tappedSpots().contains(i);
        // The shown number is the index plus one: "Search spot 3" is index 2 for tapSpot. The
        // sparkle has no number and keeps its label after a tap.
        std::string label = spots[i].bonus ? std::string("A tiny sparkle")
                                           : "Search spot " + std::to_string(i + 1) +
                                                 (searched ? ", searched" : "");
        looks.push_back({spots[i].x, spots[i].y, spots[i].bonus, searched, std::move(label)});
    }
    return looks;
}

double spotDiameter(double sceneWidth, bool bonus) {
    // A scene 600 wide gives 51, one 400 wide gives 34 raised to 44, and one 1000 wide gives 85
    // cut to 72. The bonus factor applies after the limits, so the sparkle can be smaller than the
    // lower one, down to 30.8.
    const double diameter = std::clamp(kSpotShare * sceneWidth, kSmallestSpot, kLargestSpot);
    return bonus ? kBonusShare * diameter : diameter;
}

TapOutcome tapSpot(CaseSession& session, int spot) {
    const std::optional<int> clue = session.tapHotspot(spot);
    // An index out of range throws here, after the session has ignored the tap.
    const Hotspot& tapped = session.hotspots().at(spot);
    if (clue) {
        return {"Clue found! " + session.mysteryCase().clues.at(*clue), true,
                session.sceneCluesFound()};
    }
    // Covers decoys, the bonus and spots tapped before; a repeated clue spot shows its text
    // without "Clue found!".
    return {tapped.text, tapped.bonus, false};
}

PuzzleOutcome collectPuzzle(CaseSession& session, int puzzle, int hintsUsed) {
    const std::vector<int> revealed = session.solvePuzzle(puzzle, hintsUsed);
    PuzzleOutcome outcome{std::string(nameOf(session.puzzleKind(puzzle))), std::nullopt};
    // Stays without a message when the puzzle was solved before or reveals nothing new. The last
    // puzzle can reveal several clues, joined in one line: "New clue: A — B".
    if (!revealed.empty()) {
        std::string message = "New clue: ";
        for (std::size_t i = 0; i < revealed.size(); ++i) {
            if (i > 0) message += " \u2014 ";
            message += session.mysteryCase().clues.at(revealed[i]);
        }
        outcome.newClues = std::move(message);
    }
    return outcome;
}

std::vector<NotebookStep> notebookSteps(const CaseSession& session) {
    const MysteryCase& mysteryCase = session.mysteryCase();
    const auto& spots = session.hotspots();
    // The bonus is left out of both counts; otherwise the total would give away that a hidden spot
    // exists.
    const auto ordinary = std::count_if(spots.begin(), spots.end(),
                                        [](const Hotspot& spot) { return !spot.bonus; });
    long searched = 0;
    for (int i : session.tappedSpots()) searched += spots[i].bonus ? 0 : 1;
    const bool explored = session.sceneCluesFound();

    std::vector<NotebookStep> steps;
    steps.push_back(step(1, "Search the scene",
                         std::to_string(searched) + " of " + std::to_string(ordinary) +
                             " spots searched",
                         stateOf(explored, true), "", std::nullopt));
    const int puzzles = static_cast<int>(mysteryCase.puzzles.size());
    for (int j = 0; j < puzzles; ++j) {
        const PuzzleKind kind = session.puzzleKind(j);
        // Puzzles open one after another once the scene is explored. The first has no predecessor,
        // so without the test for 0 it would stay locked.
        const bool ready = explored && (j == 0 || session.solvedPuzzles().contains(j - 1));
        steps.push_back(step(j + 2, std::string(emojiOf(kind)) + " " + std::string(titleOf(kind)),
                             mysteryCase.puzzles[j].goal,
                             stateOf(session.solvedPuzzles().contains(j), ready), "Play", j));
    }
    // Never marked done, since the board only opens from here. With 2 puzzles the steps are
    // numbered 1 to 4, and this one is 4.
    steps.push_back(step(puzzles + 2, "\U0001F9F7 Evidence board",
                         "Put your clues together and name the culprit!",
                         stateOf(false, session.readyForEvidence()), "Open", std::nullopt));
    return steps;
}

std::string cluesHeading(const CaseSession& session) {
    return "Clues found (" + std::to_string(session.foundClues().size()) + " of " +
           std::to_string(session.mysteryCase().clues.size()) + ")";
}

std::vector<std::string> foundClueLines(const CaseSession& session) {
    std::vector<std::string> lines;
    const auto& clues = session.mysteryCase().clues;
    // Walks the case's list rather than the found set, so lines keep the case's order whatever
    // order the clues were found in.
    for (int i = 0; i < static_cast<int>(clues.size()); ++i) {
        if (session.foundClues().contains(i)) lines.push_back("\U0001F50E " + clues[i]);
    }
    return lines;
}

}  // namespace snoopwick::investigation
