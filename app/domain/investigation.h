#pragma once
// What the investigation screen shows, says and does with a case session: the scene's spots, the
// case notebook's steps and clue lines, and the words and cues that follow a tap or a solved
// puzzle. The session keeps the state; these rules only read it or move it one step.

#include <optional>
#include <string>
#include <vector>

#include "domain/case_session.h"

namespace snoopwick::investigation {

inline constexpr const char* kSceneExplored =
    "Scene explored! Now crack the puzzles to find more clues.";
inline constexpr const char* kNoCluesYet = "No clues yet \u2014 start searching!";
inline constexpr const char* kBonusFoundLine = "\u2728 Bonus sparkle found!";

// "Tap the 🔍 spots to search the {location}."
std::string sceneLine(const MysteryCase& mysteryCase);

// One spot as the scene draws it; its number counts the session's spots from 1.
struct SpotLook {
    double x = 0;
    double y = 0;
    bool bonus = false;
    bool searched = false;
    std::string label;  // what a screen reader says

    bool operator==(const SpotLook&) const = default;
};

std::vector<SpotLook> spotLooks(const CaseSession& session);

// The round button's diameter on a scene this wide: 0.085 of the width within 44 to 72, and 0.7
// of that for the bonus sparkle.
double spotDiameter(double sceneWidth, bool bonus);

// What a tap makes the screen say and play.
struct TapOutcome {
    std::string say;
    bool clueCue = false;       // a clue was found now, or the bonus spot was tapped
    bool sceneExplored = false;  // kSceneExplored follows a moment later
};

TapOutcome tapSpot(CaseSession& session, int spot);

// What a collected puzzle makes the screen record and say.
struct PuzzleOutcome {
    std::string kindName;              // the kind's value name, under which progress counts it
    std::optional<std::string> newClues;  // "New clue: …", when the puzzle revealed clues
};

PuzzleOutcome collectPuzzle(CaseSession& session, int puzzle, int hintsUsed);

enum class StepState { locked, ready, done };

// One step of the case notebook: the scene, each puzzle, then the evidence board.
struct NotebookStep {
    int number = 0;
    std::string title;
    std::string subtitle;
    StepState state = StepState::locked;
    std::string buttonLabel;  // "Play" or "Open"; empty for the scene
    std::optional<int> puzzle;  // the puzzle that the button opens; none for the evidence board
    std::string label;          // "Step {number}, {title}, {state}"

    // The button shows only while the step can be taken.
    bool showsButton() const { return state == StepState::ready && !buttonLabel.empty(); }

    bool operator==(const NotebookStep&) const = default;
};

std::vector<NotebookStep> notebookSteps(const CaseSession& session);

// "Clues found ({found} of {total})"
std::string cluesHeading(const CaseSession& session);
// "🔎 {clue}" for every clue found, in the order of the case's clue list.
std::vector<std::string> foundClueLines(const CaseSession& session);

}  // namespace snoopwick::investigation
