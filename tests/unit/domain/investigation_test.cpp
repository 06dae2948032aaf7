/*
 * Drives a case session through its scene and puzzles and checks what the notebook, the spots and
 * the spoken messages show at each point. The functions under test take the session as an
 * argument: taps and solved puzzles change it, while steps, looks and clue lines are worked out
 * from its current state. A result fetched earlier is therefore a snapshot and has to be fetched
 * again after a change. Spots are looked up by what they hold, so the tests don't rely on their
 * order.
 */
#include <gtest/gtest.h>

#include "domain/investigation.h"
#include "support/fixed_clock.h"

namespace snoopwick {
namespace {

using namespace std::chrono;
using investigation::StepState;

// Builds a case with numbered goals and clues, so a test can tell from the text which one it got.
// At most four puzzles can be asked for, since the type of each is read from a table of four. The
// first is always a hidden object puzzle, which the expected titles and kind name rely on.
MysteryCase caseWithSteps(int puzzles, int clues) {
    MysteryCase mysteryCase;
    mysteryCase.caseId = "q-001";
    mysteryCase.location = "Quillmoor Museum";
    const char* const types[] = {"hidden object", "word scramble", "maze", "memory"};
    for (int i = 0; i < puzzles; ++i)
        mysteryCase.puzzles.push_back({types[i], "Goal " + std::to_string(i)});
    for (int i = 0; i < clues; ++i) mysteryCase.clues.push_back("Clue " + std::to_string(i));
    mysteryCase.answer = "The parrot took it.";
    // One difficulty per challenge level: rookie plays at 1, detective at 3, and the detective's
    // scene has one spot more.
    mysteryCase.difficulty = {1, 3, 5};
    return mysteryCase;
}

CaseSession sessionOf(MysteryCase mysteryCase, ChallengeLevel level = ChallengeLevel::rookie) {
    const testing::FixedClock clock{Clock::TimePoint{1'765'000'000'123'456us}};
    return CaseSession(std::move(mysteryCase), 0, level, {}, clock);
}

// Returns the first spot matching both flags: false, true is a clue, false, false a decoy, and
// true, false the sparkle.
int spotWhere(const CaseSession& session, bool bonus, bool clue) {
    const auto& spots = session.hotspots();
    for (int i = 0; i < static_cast<int>(spots.size()); ++i)
        if (spots[i].bonus == bonus && spots[i].clueIndex.has_value() == clue) return i;
    // Records a failure but lets the test go on, so index 0 is returned as a usable value; later
    // checks in that test may then fail as a result.
    ADD_FAILURE() << "no such spot";
    return 0;
}

// Fetches the steps anew each time, so the states are current even where a test still holds an
// older list.
std::vector<StepState> statesOf(const CaseSession& session) {
    std::vector<StepState> states;
    for (const auto& step : investigation::notebookSteps(session)) states.push_back(step.state);
    return states;
}

}  // namespace

TEST(Investigation, AOnePuzzleCaseHasThreeStepsAndPlayOpensOnlyOnceTheSceneIsExplored) {
    CaseSession session = sessionOf(caseWithSteps(1, 3));  // rookie: one clue, one decoy, the bonus
    auto steps = investigation::notebookSteps(session);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].title, "Search the scene");
    // Three spots exist, but the count leaves out the bonus, so the total is 2.
    EXPECT_EQ(steps[0].subtitle, "0 of 2 spots searched");
    EXPECT_EQ(steps[1].number, 2);
    EXPECT_EQ(steps[1].title, "\U0001F50E Find the hidden things");
    EXPECT_EQ(steps[1].subtitle, "Goal 0");
    EXPECT_EQ(steps[1].puzzle, 0);
    EXPECT_EQ(steps[1].label, "Step 2, \U0001F50E Find the hidden things, locked");
    EXPECT_FALSE(steps[1].showsButton());
    EXPECT_EQ(steps[2].number, 3);
    EXPECT_EQ(steps[2].title, "\U0001F9F7 Evidence board");
    EXPECT_EQ(steps[2].buttonLabel, "Open");
    EXPECT_EQ(statesOf(session), (std::vector{StepState::ready, StepState::locked, StepState::locked}));

    // The bonus is never needed, the decoy and the clue both are.
    investigation::tapSpot(session, spotWhere(session, true, false));
    // Two spots have been tapped by now, yet the count below reads 1 of 2 and the puzzle stays
    // locked, because the sparkle doesn't count.
    investigation::tapSpot(session, spotWhere(session, false, true));
    EXPECT_EQ(investigation::notebookSteps(session)[0].subtitle, "1 of 2 spots searched");
    EXPECT_EQ(statesOf(session)[1], StepState::locked);
    investigation::tapSpot(session, spotWhere(session, false, false));
    // The list taken at the start still shows the old state, so it is fetched again before the
    // checks.
    steps = investigation::notebookSteps(session);
    EXPECT_EQ(steps[0].subtitle, "2 of 2 spots searched");
    EXPECT_EQ(steps[0].label, "Step 1, Search the scene, done");
    EXPECT_TRUE(steps[1].showsButton());
    EXPECT_FALSE(steps[2].showsButton());

    // The arguments after the session are the puzzle's index and the hints used on it. Solving the
    // only puzzle readies the evidence board.
    investigation::collectPuzzle(session, 0, 0);
    steps = investigation::notebookSteps(session);
    EXPECT_EQ(statesOf(session), (std::vector{StepState::done, StepState::done, StepState::ready}));
    EXPECT_FALSE(steps[1].showsButton()) << "a done step has no button";
    EXPECT_TRUE(steps[2].showsButton());
}

TEST(Investigation, EachPuzzleOpensWhenTheOneBeforeIsSolved) {
    CaseSession session = sessionOf(caseWithSteps(3, 4));
    for (int spot = 0; spot < static_cast<int>(session.hotspots().size()); ++spot)
        investigation::tapSpot(session, spot);
    // Five steps: the scene, three puzzles and the board. Just one is ready at a time, and each
    // solved puzzle passes that on to the next.
    EXPECT_EQ(statesOf(session), (std::vector{StepState::done, StepState::ready, StepState::locked,
                                              StepState::locked, StepState::locked}));
    investigation::collectPuzzle(session, 0, 0);
    EXPECT_EQ(statesOf(session), (std::vector{StepState::done, StepState::done, StepState::ready,
                                              StepState::locked, StepState::locked}));
}

TEST(Investigation, ATapSaysTheSpotAndOnlyANewClueOrTheSparklePlaysTheCue) {
    CaseSession session = sessionOf(caseWithSteps(1, 3));
    const int decoy = spotWhere(session, false, false);
    const int clue = spotWhere(session, false, true);
    const int bonus = spotWhere(session, true, false);
    // The decoy's text is taken from the session rather than written out, as the helper case
    // doesn't set it.
    const std::string decoyText = session.hotspots()[decoy].text;

    auto outcome = investigation::tapSpot(session, decoy);
    EXPECT_EQ(outcome.say, decoyText);
    EXPECT_FALSE(outcome.clueCue);
    EXPECT_FALSE(outcome.sceneExplored);

    // Tapping the decoy first makes this the last ordinary spot, so one tap both finds the clue
    // and completes the scene. The sparkle is still untouched, which doesn't hold it back.
    outcome = investigation::tapSpot(session, clue);
    EXPECT_EQ(outcome.say, "Clue found! Clue 0");
    EXPECT_TRUE(outcome.clueCue);
    EXPECT_TRUE(outcome.sceneExplored) << "the last ordinary spot held the clue";

    // Both flags report what this tap changed, not the state of the session: the scene stays
    // explored, yet a repeat tap says false.
    outcome = investigation::tapSpot(session, clue);
    EXPECT_EQ(outcome.say, "Clue 0") << "a searched spot says its text again";
    EXPECT_FALSE(outcome.clueCue);
    EXPECT_FALSE(outcome.sceneExplored);

    for (int tap = 0; tap < 2; ++tap) {
        outcome = investigation::tapSpot(session, bonus);
        EXPECT_EQ(outcome.say, "Sharp eyes! You spotted a secret sparkle. Bonus star!");
        EXPECT_TRUE(outcome.clueCue) << "the sparkle plays the cue on every tap";
    }
}

TEST(Investigation, TheSceneIsExploredByTheClueTapOnlyWhenTheDecoysWereSearchedFirst) {
    CaseSession session = sessionOf(caseWithSteps(1, 3));
    // The reverse order of the test above. Here the decoy completes the scene, and no tap reports
    // it; whoever needs to know afterwards has to ask the session, as the last check does.
    EXPECT_FALSE(investigation::tapSpot(session, spotWhere(session, false, true)).sceneExplored);
    EXPECT_FALSE(investigation::tapSpot(session, spotWhere(session, false, false)).sceneExplored)
        << "the message follows a clue, not a decoy";
    EXPECT_TRUE(session.sceneCluesFound());
}

TEST(Investigation, ASolvedPuzzleSaysEveryClueItRevealsInOneMessage) {
    CaseSession session = sessionOf(caseWithSteps(1, 3));
    // The puzzle is solved without a single tap on the scene. The locks are a matter of the
    // notebook steps; collecting a puzzle doesn't check them. Clue 0 belongs to the scene, so the
    // one puzzle reveals the remaining two.
    auto outcome = investigation::collectPuzzle(session, 0, 2);
    EXPECT_EQ(outcome.kindName, "hiddenObject");
    EXPECT_EQ(outcome.newClues, "New clue: Clue 1 \u2014 Clue 2");

    outcome = investigation::collectPuzzle(session, 0, 1);
    EXPECT_EQ(outcome.newClues, std::nullopt) << "solved before: nothing new";
    // The hints of the repeat are added even though it revealed nothing: 2 + 1 = 3.
    EXPECT_EQ(session.hintsUsed(), 3);

    // Two clues don't stretch to three puzzles: the scene has Clue 0 and the first puzzle Clue 1,
    // so the second has nothing to reveal and gives no message.
    CaseSession fewClues = sessionOf(caseWithSteps(3, 2));
    investigation::collectPuzzle(fewClues, 0, 0);
    EXPECT_EQ(investigation::collectPuzzle(fewClues, 1, 0).newClues, std::nullopt);
}

TEST(Investigation, SpotsAreLabelledByNumberAndTheSparkleByItself) {
    CaseSession session = sessionOf(caseWithSteps(1, 3), ChallengeLevel::detective);  // difficulty 3
    ASSERT_EQ(session.hotspots().size(), 4u);
    const int clue = spotWhere(session, false, true);
    investigation::tapSpot(session, clue);
    const int bonus = spotWhere(session, true, false);
    investigation::tapSpot(session, bonus);
    const auto looks = investigation::spotLooks(session);
    // The number is the place among all spots, counted from 1 with the sparkle included. If the
    // sparkle is at index 1, the others are 1, 3 and 4. Its own label never gains ", searched",
    // though its searched flag is set.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(looks[i].x, session.hotspots()[i].x);
        EXPECT_EQ(looks[i].searched, i == clue || i == bonus) << i;
        const std::string number = std::to_string(i + 1);
        EXPECT_EQ(looks[i].label, i == bonus   ? "A tiny sparkle"
                                  : i == clue ? "Search spot " + number + ", searched"
                                              : "Search spot " + number);
    }
}

TEST(Investigation, SpotsGrowWithTheSceneWithinTheirLimits) {
    const struct {
        // The diameter is 8.5% of the width, held between 44 and 72. A width of 600 gives 51;
        // 517.6 gives 43.996 and is raised to 44; 847 gives 71.995, just under the top; 1300 would
        // give 110.5 and is cut to 72.
        double width;
        double diameter;
    } rows[] = {{300, 44}, {517.6, 44}, {600, 51}, {847, 71.995}, {1300, 72}};
    for (const auto& row : rows) {
        EXPECT_NEAR(investigation::spotDiameter(row.width, false), row.diameter, 1e-9) << row.width;
        // The sparkle's factor is applied after the limits, so it can be smaller than 44: at width
        // 300 it is 0.7 * 44 = 30.8.
        EXPECT_NEAR(investigation::spotDiameter(row.width, true), 0.7 * row.diameter, 1e-9)
            << row.width;
    }
}

TEST(Investigation, TheNotebookListsTheFoundCluesInTheCaseOrder) {
    CaseSession session = sessionOf(caseWithSteps(1, 3));
    EXPECT_EQ(investigation::cluesHeading(session), "Clues found (0 of 3)");
    EXPECT_TRUE(investigation::foundClueLines(session).empty());
    // The puzzle comes first on purpose: Clues 1 and 2 are found before Clue 0, so a list in the
    // order of finding would fail the check below.
    investigation::collectPuzzle(session, 0, 0);
    investigation::tapSpot(session, spotWhere(session, false, true));
    EXPECT_EQ(investigation::cluesHeading(session), "Clues found (3 of 3)");
    EXPECT_EQ(investigation::foundClueLines(session),
              (std::vector<std::string>{"\U0001F50E Clue 0", "\U0001F50E Clue 1",
                                        "\U0001F50E Clue 2"}));
    EXPECT_EQ(investigation::sceneLine(session.mysteryCase()),
              "Tap the \U0001F50D spots to search the Quillmoor Museum.");
}

}  // namespace snoopwick
