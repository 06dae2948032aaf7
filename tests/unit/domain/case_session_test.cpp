/*
 * Plays through CaseSession with small cases built in memory: the session turns clues, puzzles and
 * answers into a scene of spots, puzzle rewards and a list of choices. Its seed is read from the
 * clock when it is made, so a fixed clock repeats a deal and advancing it gives another. Clues are
 * found by tapping spots and solving puzzles, can then be pinned, and an accusation ends the case
 * when its text is the answer. Clue indexes count from 0, but the clue number held by a suspect
 * counts from 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "domain/case_session.h"
#include "domain/puzzles/stable_hash.h"
#include "support/fixed_clock.h"

namespace snoopwick {
namespace {

using namespace std::chrono;

// Each clue's text carries its own index, so a hint or a spot that quotes a clue shows which one
// was picked.
MysteryCase caseWith(int puzzles, int clues) {
    MysteryCase mysteryCase;
    mysteryCase.caseId = "q-001";
    mysteryCase.packId = "quillmoor";
    for (int i = 0; i < puzzles; ++i) mysteryCase.puzzles.push_back({"memory", "Remember!"});
    for (int i = 0; i < clues; ++i) mysteryCase.clues.push_back("Clue " + std::to_string(i));
    mysteryCase.answer = "The parrot took it.";
    // One value for each challenge level: rookie 1, detective 3, superSleuth 5.
    mysteryCase.difficulty = {1, 3, 5};
    return mysteryCase;
}

class CaseSessionTest : public ::testing::Test {
protected:
    // The odd 456 microseconds are there for the seed test, which needs a time that is not a whole
    // millisecond.
    testing::FixedClock clock{Clock::TimePoint{1'765'000'000'123'456us}};

    // The clock is read during this call, so a test has to set or advance it before making the
    // session. offset comes last here, though the constructor takes it second, because only one
    // test sets it.
    CaseSession make(MysteryCase mysteryCase, ChallengeLevel level = ChallengeLevel::rookie,
                     std::vector<std::string> packAnswers = {}, int offset = 0) {
        return CaseSession(std::move(mysteryCase), offset, level, packAnswers, clock);
    }

    // Gives the index, not the spot, because tapHotspot takes an index and the position of a spot
    // depends on the seed. The result is empty if no spot matches.
    static std::optional<int> spotWith(const CaseSession& session,
                                       const std::function<bool(const Hotspot&)>& is) {
        for (int i = 0; i < static_cast<int>(session.hotspots().size()); ++i) {
            if (is(session.hotspots()[i])) return i;
        }
        return std::nullopt;
    }
};

TEST_F(CaseSessionTest, SpreadsTheCluesOverTheSceneAndThePuzzles) {
    struct Row {
        int puzzles, clues;
        std::vector<std::vector<int>> stages;
    };
    // Stage 0 is the scene and takes clue 0. Each puzzle then takes one clue in order, and the
    // last puzzle takes what is left: with 2 puzzles and 6 clues, the first gets clue 1 and the
    // second gets 2 to 5. When clues run out early, the later stages stay empty.
    for (const Row& row : {
             Row{1, 5, {{0}, {1, 2, 3, 4}}},
             Row{4, 2, {{0}, {1}, {}, {}, {}}},
             Row{2, 3, {{0}, {1}, {2}}},
             Row{2, 6, {{0}, {1}, {2, 3, 4, 5}}},
         }) {
        const CaseSession session = make(caseWith(row.puzzles, row.clues));
        for (int stage = 0; stage < static_cast<int>(row.stages.size()); ++stage) {
            EXPECT_EQ(session.cluesForStage(stage), row.stages[stage])
                << row.puzzles << " puzzles, " << row.clues << " clues, stage " << stage;
        }
    }
}

TEST_F(CaseSessionTest, SeedsFromTheClockInWholeMillisecondsRoundedDown) {
    EXPECT_EQ(make(caseWith(1, 2)).seed(), 1'765'000'000'123);
    // One microsecond before the epoch tells rounding down from cutting off: rounding down gives
    // -1, cutting off would give 0.
    clock.set(Clock::TimePoint{-1us});
    EXPECT_EQ(make(caseWith(1, 2)).seed(), -1);
}

TEST_F(CaseSessionTest, OneClockTimeMakesTheSameSceneAndChoices) {
    const std::vector<std::string> answers = {"The parrot took it.", "A", "B", "C", "D"};
    const CaseSession first = make(caseWith(2, 3), ChallengeLevel::superSleuth, answers);
    const CaseSession again = make(caseWith(2, 3), ChallengeLevel::superSleuth, answers);
    EXPECT_EQ(first.hotspots(), again.hotspots());
    EXPECT_EQ(first.choices(), again.choices());

    // One millisecond is the smallest step that changes the seed, and it is enough to move the
    // spots.
    clock.advance(1ms);
    const CaseSession later = make(caseWith(2, 3), ChallengeLevel::superSleuth, answers);
    EXPECT_NE(later.hotspots(), first.hotspots());
}

TEST_F(CaseSessionTest, TheSceneHoldsClueZeroDecoysByDifficultyAndOneBonus) {
    // Decoys are recognised by their text alone, so this list has to match the session's own texts
    // character for character.
    const std::set<std::string> decoyTexts = {
        "A very suspicious crumb. Hmm… it is just a crumb.",
        "A sign says \"Please do not tickle the exhibits.\"",
        "Someone left a tiny sock here. Not the clue… but so tiny!",
        "A security camera winks at you. Probably.",
        "Footprints! Oh wait — they are yours.",
        "A lost pencil with a smiley face on it.",
        "A map of the building. You are here!",
        "A shiny floor. So shiny you can see your detective hat!"};
    // The spots are the clue, the bonus and the decoys. Difficulty 1 gives one decoy and so three
    // spots; difficulty 3 gives two decoys and four spots, and difficulty 5 adds no more.
    for (const auto& [level, spots] : {std::pair{ChallengeLevel::rookie, 3},     // difficulty 1
                                       std::pair{ChallengeLevel::detective, 4},  // difficulty 3
                                       std::pair{ChallengeLevel::superSleuth, 4}}) {
        // Twenty different seeds for each level, since a placement that breaks a rule may turn up
        // with only some of them.
        for (int tick = 0; tick < 20; ++tick) {
            clock.advance(7ms);
            const CaseSession session = make(caseWith(1, 3), level);
            const auto& hotspots = session.hotspots();
            ASSERT_EQ(static_cast<int>(hotspots.size()), spots);
            std::set<std::string> decoys;
            int clues = 0, bonuses = 0;
            for (const Hotspot& spot : hotspots) {
                // The ranges include their lower end and exclude their upper end.
                EXPECT_GE(spot.x, 0.1);
                EXPECT_LT(spot.x, 0.9);
                EXPECT_GE(spot.y, 0.25);
                EXPECT_LT(spot.y, 0.85);
                if (spot.bonus) {
                    ++bonuses;
                    EXPECT_EQ(spot.text, "Sharp eyes! You spotted a secret sparkle. Bonus star!");
                    EXPECT_EQ(spot.clueIndex, std::nullopt);
                } else if (spot.clueIndex) {
                    ++clues;
                    EXPECT_EQ(*spot.clueIndex, 0);
                    EXPECT_EQ(spot.text, "Clue 0");
                } else {
                    EXPECT_TRUE(decoyTexts.count(spot.text)) << spot.text;
                    decoys.insert(spot.text);
                }
                for (const Hotspot& other : hotspots) {
                    // Compared by address, because a spot would otherwise be found too close to
                    // itself.
                    if (&other == &spot) continue;
                    // Two spots may be close along one axis but not along both. A distance of 0.10
                    // across and 0.20 down is allowed; 0.10 and 0.10 is not.
                    EXPECT_FALSE(std::abs(spot.x - other.x) <= 0.14 &&
                                 std::abs(spot.y - other.y) <= 0.16);
                }
            }
            EXPECT_EQ(clues, 1);
            EXPECT_EQ(bonuses, 1);
            // The set drops repeats, so its size equals the number of decoys only when their texts
            // differ.
            EXPECT_EQ(static_cast<int>(decoys.size()), spots - 2);  // different decoy texts
        }
    }
}

TEST_F(CaseSessionTest, TappingFindsTheSceneClueOnceAndTheBonusIsNeverRequired) {
    CaseSession session = make(caseWith(1, 2), ChallengeLevel::detective);
    // Taking the value without a check relies on each scene holding one clue and one bonus, as the
    // test above establishes.
    const int clueSpot =
        *spotWith(session, [](const Hotspot& s) { return s.clueIndex.has_value(); });
    const int bonusSpot = *spotWith(session, [](const Hotspot& s) { return s.bonus; });

    // A tap returns the index of a clue it has just found. The second tap on the same spot finds
    // nothing new and changes nothing.
    EXPECT_EQ(session.tapHotspot(clueSpot), 0);
    EXPECT_EQ(session.tapHotspot(clueSpot), std::nullopt);
    EXPECT_EQ(session.foundClues(), OrderedSet<int>{0});
    EXPECT_FALSE(session.sceneCluesFound());  // the decoys are still to search

    // The bonus sets its own flag, but since it is no clue, the tap returns nothing.
    EXPECT_EQ(session.tapHotspot(bonusSpot), std::nullopt);
    EXPECT_TRUE(session.bonusFound());
    for (int i = 0; i < static_cast<int>(session.hotspots().size()); ++i) {
        if (i == bonusSpot || i == clueSpot) continue;
        // Checked before each tap, so the scene counts as searched only once the last decoy has
        // been tapped.
        EXPECT_FALSE(session.sceneCluesFound());
        EXPECT_EQ(session.tapHotspot(i), std::nullopt);
    }
    EXPECT_TRUE(session.sceneCluesFound());
    // The clue spot was tapped twice but is counted once.
    EXPECT_EQ(session.tappedSpots().size(), session.hotspots().size());
}

TEST_F(CaseSessionTest, TheSceneIsExploredWithoutTheBonus) {
    CaseSession session = make(caseWith(1, 2));
    for (int i = 0; i < static_cast<int>(session.hotspots().size()); ++i) {
        if (!session.hotspots()[i].bonus) session.tapHotspot(i);
    }
    EXPECT_TRUE(session.sceneCluesFound());
    EXPECT_FALSE(session.bonusFound());
    // The outcome can be asked for before the case is solved.
    EXPECT_EQ(session.outcome(), (CaseOutcome{0, false}));
}

TEST_F(CaseSessionTest, SolvingPuzzlesRevealsTheirCluesOnceAndCountsEveryHint) {
    CaseSession session = make(caseWith(1, 5));
    // Puzzle 0 belongs to stage 1, and as the only puzzle it reveals all the clues after clue 0.
    // The second argument is the number of hints used.
    EXPECT_EQ(session.solvePuzzle(0, 2), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(session.allPuzzlesSolved());
    // Solving the puzzle again reveals nothing, but its hint still counts: 2 + 1 makes 3.
    EXPECT_EQ(session.solvePuzzle(0, 1), std::vector<int>{});
    EXPECT_EQ(session.hintsUsed(), 3);
    EXPECT_FALSE(session.readyForEvidence());  // the scene is not searched yet
}

TEST_F(CaseSessionTest, LaterPuzzlesOfACaseShortOfCluesRevealNothing) {
    CaseSession session = make(caseWith(4, 2));
    EXPECT_EQ(session.solvePuzzle(0, 0), std::vector<int>{1});
    for (int puzzle = 1; puzzle < 4; ++puzzle) {
        // Puzzles without a clue to give still have to be solved.
        EXPECT_FALSE(session.allPuzzlesSolved());
        EXPECT_EQ(session.solvePuzzle(puzzle, 0), std::vector<int>{});
    }
    EXPECT_TRUE(session.allPuzzlesSolved());

    session.pinClue(1);
    session.pinClue(0);  // not found yet: ignored
    EXPECT_FALSE(session.allCluesPinned());
    for (int i = 0; i < static_cast<int>(session.hotspots().size()); ++i) session.tapHotspot(i);
    // Being ready takes the searched scene and the solved puzzles, but not the pins: clue 0 is
    // still unpinned here.
    EXPECT_TRUE(session.readyForEvidence());
    session.pinClue(0);
    // Pinning the same clue twice has no further effect.
    session.pinClue(0);
    EXPECT_TRUE(session.allCluesPinned());
    EXPECT_EQ(session.pinnedClues(), (OrderedSet<int>{1, 0}));
    EXPECT_EQ(session.foundClues(), (OrderedSet<int>{1, 0}));  // in the order found
}

TEST_F(CaseSessionTest, ChoicesHoldTheAnswerAndOtherAnswersOfThePackWithoutRepeats) {
    const std::string own = "The parrot took it.";
    // The choices are shuffled, so they are compared as sets. A set hides repeats, which is why
    // the size is checked separately.
    const auto asSet = [](const std::vector<std::string>& v) {
        return std::set<std::string>(v.begin(), v.end());
    };
    const CaseSession rookie = make(caseWith(1, 2), ChallengeLevel::rookie, {own, "B", "C"});
    EXPECT_EQ(rookie.choices().size(), 2u);
    EXPECT_TRUE(asSet(rookie.choices()).count(own));

    // Five pack answers hold only three different texts. The repeated ones must not take up places
    // in the list.
    const CaseSession detective =
        make(caseWith(1, 2), ChallengeLevel::detective, {"B", own, "B", "C", own});
    EXPECT_EQ(asSet(detective.choices()), (std::set<std::string>{own, "B", "C"}));
    EXPECT_EQ(detective.choices().size(), 3u);

    const CaseSession shared = make(caseWith(1, 2), ChallengeLevel::superSleuth, {own, own});
    EXPECT_EQ(asSet(shared.choices()),
              (std::set<std::string>{own, "A sneaky squirrel borrowed it for a picnic.",
                                     "The wind blew it all the way to the moon.",
                                     "A sleepy cat was using it as a blanket."}));

    const CaseSession short_ = make(caseWith(1, 2), ChallengeLevel::superSleuth, {own, "B"});
    EXPECT_EQ(asSet(short_.choices()),
              (std::set<std::string>{own, "B", "A sneaky squirrel borrowed it for a picnic.",
                                     "The wind blew it all the way to the moon."}));
}

// Cases written before suspects existed are dealt the very choices they were dealt then: these
// orders were taken from the game before suspects were added, for this clock time.
TEST_F(CaseSessionTest, ChoicesWithoutSuspectsAreDealtAsBeforeDrawForDraw) {
    const std::string own = "The parrot took it.";
    // The case's own answer sits in the middle of the pack, so it has to be taken out before the
    // wrong answers are drawn.
    const std::vector<std::string> pack = {"A", "B", own, "C", "D", "E"};
    // These lists depend on the seed, and so on the fixture's clock time, and on how many random
    // draws are made and in which order. An added or moved draw can change them even if the
    // choices remain valid.
    EXPECT_EQ(make(caseWith(1, 3), ChallengeLevel::rookie, pack).choices(),
              (std::vector<std::string>{"A", own}));
    EXPECT_EQ(make(caseWith(1, 3), ChallengeLevel::detective, pack).choices(),
              (std::vector<std::string>{own, "B", "D"}));
    EXPECT_EQ(make(caseWith(1, 3), ChallengeLevel::superSleuth, pack).choices(),
              (std::vector<std::string>{"B", own, "D", "C"}));
}

MysteryCase caseWithSuspects(int count) {
    MysteryCase mysteryCase = caseWith(1, 4);
    // Counting starts at 1 because a suspect names its clue by number: "Suspect 1" is ruled out by
    // the clue at index 0. The four clues leave room for the numbers used here.
    for (int i = 1; i <= count; ++i)
        mysteryCase.suspects.push_back({"Suspect " + std::to_string(i), i});
    return mysteryCase;
}

// With enough suspects the wrong answers are only the case's own; with too few, every suspect is
// offered and the pack's other answers, then the stand-ins, make up the rest.
TEST_F(CaseSessionTest, ChoicesComeFromTheCaseSuspectsFirst) {
    const std::string own = "The parrot took it.";
    const std::string squirrel = "A sneaky squirrel borrowed it for a picnic.";
    using Texts = std::set<std::string>;
    struct Row {
        int suspects;
        ChallengeLevel level;
        Texts mustHold;   // besides the answer
        Texts mayHold;    // the rest is drawn from these
    };
    const Texts pack{"B", "C"};
    const Texts all{"Suspect 1", "Suspect 2", "Suspect 3"};
    const Row rows[] = {
        {0, ChallengeLevel::rookie, {}, pack},
        {0, ChallengeLevel::detective, pack, {}},
        {0, ChallengeLevel::superSleuth, {"B", "C", squirrel}, {}},
        {1, ChallengeLevel::rookie, {"Suspect 1"}, {}},
        {1, ChallengeLevel::detective, {"Suspect 1"}, pack},
        {1, ChallengeLevel::superSleuth, {"Suspect 1", "B", "C"}, {}},
        {2, ChallengeLevel::rookie, {}, {"Suspect 1", "Suspect 2"}},
        {2, ChallengeLevel::detective, {"Suspect 1", "Suspect 2"}, {}},
        {2, ChallengeLevel::superSleuth, {"Suspect 1", "Suspect 2"}, pack},
        {3, ChallengeLevel::rookie, {}, all},
        {3, ChallengeLevel::detective, {}, all},
        {3, ChallengeLevel::superSleuth, all, {}},
    };
    for (const Row& row : rows) {
        const std::string label = std::to_string(row.suspects) + " suspects at " + std::string(nameOf(row.level));
        Texts seen;
        // Thirty seeds give each optional text many chances to be drawn. The clock starts at a
        // fixed time, so the same seeds are used on each run.
        for (int minute = 0; minute < 30; ++minute) {
            clock.advance(minutes(1));
            const auto choices = make(caseWithSuspects(row.suspects), row.level, {own, "B", own, "C"}).choices();
            const Texts offered(choices.begin(), choices.end());
            ASSERT_EQ(offered.size(), choices.size()) << label;  // no repeats
            // Uses the numeric value of the level: rookie is 0 and gets 2 choices, detective gets
            // 3 and superSleuth 4. Reordering the enum would break this.
            EXPECT_EQ(choices.size(), static_cast<std::size_t>(row.level) + 2) << label;
            EXPECT_TRUE(offered.contains(own)) << label;
            for (const auto& text : row.mustHold) EXPECT_TRUE(offered.contains(text)) << label << ": " << text;
            for (const auto& text : offered) {
                // Together with the check above this bounds the result from both sides: the
                // certain texts are there, and nothing comes from outside the two lists.
                EXPECT_TRUE(text == own || row.mustHold.contains(text) || row.mayHold.contains(text))
                    << label << ": " << text;
            }
            seen.insert(offered.begin(), offered.end());
        }
        // Every candidate is drawn now and then: the draw takes from all of them.
        for (const auto& text : row.mayHold) EXPECT_TRUE(seen.contains(text)) << label << ": " << text;
    }
}

TEST_F(CaseSessionTest, AWrongSuspectIsAnsweredAtOnceWithTheClueThatRulesItOut) {
    CaseSession session = make(caseWithSuspects(3), ChallengeLevel::superSleuth);
    // Suspect 3 holds clue number 3, which is index 2, so the hint quotes "Clue 2".
    EXPECT_FALSE(session.accuse("Suspect 3"));
    EXPECT_EQ(session.ruledOutClue(), 2);
    // This hint sets the clue in curly quotes, while the general hint further down uses straight
    // ones.
    EXPECT_EQ(session.accuseHint(),
              "Not quite! Read this clue again: \u201CClue 2\u201D. Could that be right?");
    // The next wrong suspect replaces the clue of the one before.
    EXPECT_FALSE(session.accuse("Suspect 1"));
    EXPECT_EQ(session.accuseHint(),
              "Not quite! Read this clue again: \u201CClue 0\u201D. Could that be right?");
    // A wrong answer that is no suspect of the case keeps the general hints.
    EXPECT_FALSE(session.accuse("A sneaky squirrel borrowed it for a picnic."));
    EXPECT_EQ(session.ruledOutClue(), std::nullopt);
    // Accusing suspects counts towards the general hints too. This is the third wrong guess, and
    // with four clues 3 modulo 4 picks the clue at index 3.
    EXPECT_EQ(session.accuseHint(),
              "Not quite! Read this clue again: \"Clue 3\". Which answer fits it?");
    EXPECT_EQ(session.wrongGuesses(), 3);
}

TEST_F(CaseSessionTest, WrongAccusationsGiveHintsThatQuoteTheClues) {
    // With three clues the general hints run as follows: the first miss points to the board, the
    // second quotes index 2, and the third wraps round to index 0, as 3 modulo 3 is 0.
    CaseSession session = make(caseWith(1, 3));
    EXPECT_FALSE(session.accuse("The wind did it."));
    EXPECT_EQ(session.accuseHint(),
              "Not quite — good try, detective! Look at your evidence board again.");
    EXPECT_FALSE(session.accuse("the parrot took it."));  // exact text only
    EXPECT_EQ(session.accuseHint(),
              "Not quite! Read this clue again: \"Clue 2\". Which answer fits it?");
    // An empty text is an ordinary wrong guess and is counted.
    EXPECT_FALSE(session.accuse(""));
    EXPECT_EQ(session.accuseHint(),
              "Not quite! Read this clue again: \"Clue 0\". Which answer fits it?");
    EXPECT_EQ(session.wrongGuesses(), 3);

    // The right answer is accepted straight from the briefing, without a searched scene or solved
    // puzzles, and it does not change the number of wrong guesses.
    EXPECT_TRUE(session.accuse("The parrot took it."));
    EXPECT_EQ(session.stage(), CaseStage::solved);
    EXPECT_EQ(session.wrongGuesses(), 3);
}

TEST_F(CaseSessionTest, StagesOnlyMoveForward) {
    CaseSession session = make(caseWith(1, 2));
    EXPECT_EQ(session.stage(), CaseStage::briefing);
    // A stage may be skipped on the way forward. The step back that follows is ignored without an
    // error.
    session.advanceTo(CaseStage::evidence);
    session.advanceTo(CaseStage::investigate);
    EXPECT_EQ(session.stage(), CaseStage::evidence);
}

TEST_F(CaseSessionTest, UsesTheEffectiveDifficultyAndSeedsEachPuzzleAttempt) {
    MysteryCase mysteryCase = caseWith(2, 3);
    // The name is recognised despite its capitals and underscore, and gives a sequence puzzle.
    mysteryCase.puzzles[1].type = "Number_Lock";
    const CaseSession session = make(mysteryCase, ChallengeLevel::detective, {}, /*offset=*/1);
    // The detective value 3 plus the offset 1 gives 4.
    EXPECT_EQ(session.difficulty(), 4);
    EXPECT_EQ(session.puzzleKind(0), PuzzleKind::memory);
    EXPECT_EQ(session.puzzleKind(1), PuzzleKind::sequence);

    // The hashed text joins the case id, the puzzle index and the attempt, here puzzle 1 and
    // attempt 2, and is then mixed with the session seed by exclusive or. The same attempt
    // therefore repeats its puzzle, while a new attempt or another puzzle gets a different seed.
    EXPECT_EQ(session.puzzleSeed(1, 2),
              static_cast<std::int64_t>(stableHash("q-001#1#2")) ^ session.seed());
    EXPECT_EQ(session.puzzleSeed(1, 2), session.puzzleSeed(1, 2));
    EXPECT_NE(session.puzzleSeed(1, 2), session.puzzleSeed(1, 3));
    EXPECT_NE(session.puzzleSeed(0, 0), session.puzzleSeed(1, 0));
}

}  // namespace
}  // namespace snoopwick
