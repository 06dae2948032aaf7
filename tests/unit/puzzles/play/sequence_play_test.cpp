/*
 * Plays the what-comes-next puzzle on two hand-written records, a run of numbers and a repeating
 * picture pattern. The tests call choose or showHintLevel, then read the sequence, the missing
 * step and the choices back as tiles and compare their states and spoken labels. Choices are
 * addressed by their position in the record, and position 0 is a wrong answer in both records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/puzzles/play/sequence_play.h"
#include "play_test_helpers.h"

namespace snoopwick {
namespace {

using testing::item;
using testing::spokenOf;
using testing::statesOf;
using enum TileState;

// Difficulty 2, first term 1.
SequencePuzzle oddNumbers() {
    // Period 0 says that no unit repeats, so hints have no tiles to light up. The answer 7 + 2 = 9
    // sits at choice 2.
    return {.shown = {"1", "3", "5", "7"},
            .choices = {"10", "9", "8", "11"},
            .answer = "9",
            .period = 0,
            .rule = "Each number goes up by 2."};
}

// An AB pattern of apples and puppies, as dealt at difficulty 1, with a rocket as the decoy.
SequencePuzzle applesAndPuppies() {
    const std::string apple(item("apple").emoji), puppy(item("puppy").emoji),
        rocket(item("rocket").emoji);
    // The missing element has index 5, and 5 % 2 = 1 points at the second picture of the unit, the
    // puppy, which is choice 2.
    return {.shown = {apple, puppy, apple, puppy, apple},
            .choices = {rocket, apple, puppy},
            .answer = puppy,
            .period = 2,
            .rule = "The pattern repeats every 2 pictures."};
}

TEST(SequencePlay, TheNextElementSolvesAndWrongChoicesAreMarked) {
    SequencePlay play(applesAndPuppies());
    EXPECT_EQ(spokenOf(play.shown()),
              (std::vector<std::string>{"Step 1: apple", "Step 2: puppy", "Step 3: apple",
                                        "Step 4: puppy", "Step 5: apple"}));
    EXPECT_EQ(play.missingStep().text, "?");
    EXPECT_EQ(play.missingStep().spokenLabel(), "Missing step, selected");

    EXPECT_EQ(play.choose(0), testing::wrongStep("Not that one. Look at how the pattern repeats."));
    // A choice already marked wrong gives an empty step, so the child does not hear the same
    // correction twice.
    EXPECT_EQ(play.choose(0), PlayStep{});
    EXPECT_EQ(spokenOf(play.choices()), (std::vector<std::string>{"Choose rocket, not this one",
                                                                  "Choose apple", "Choose puppy"}));
    EXPECT_EQ(play.choose(2), testing::solvingStep("That comes next \u2014 pattern cracked!"));
    EXPECT_EQ(statesOf(play.choices()), (std::vector{wrong, normal, correct}));
    EXPECT_EQ(play.missingStep().text, item("puppy").emoji);
    EXPECT_EQ(play.missingStep().spokenLabel(), "Next: puppy, found");
    // The apple was not tried and still looks normal, but once the puzzle is solved a further
    // choice has no effect.
    EXPECT_EQ(play.choose(1), PlayStep{});
}

TEST(SequencePlay, HintsLightUpAPatternsUnitButOnlyExplainNumbers) {
    struct Case {
        const char* what;
        SequencePuzzle puzzle;
        int level;
        std::vector<TileState> shown;
        std::string hint;
        std::vector<TileState> choices;
    };
    const std::vector<TileState> four(4, normal), five(5, normal);
    // The unit is the first `period` tiles, here two of the five.
    const std::vector<TileState> unit = {hinted, hinted, normal, normal, normal};
    const std::string numbersRule = "Hint: Each number goes up by 2.";
    const std::string patternRule = "Hint: The pattern repeats every 2 pictures.";
    // Hint levels build on one another: level 1 lights the unit, level 2 adds the rule as text,
    // level 3 also fades a wrong choice. With no unit to light, level 1 changes nothing for
    // numbers.
    const Case cases[] = {
        {"numbers", oddNumbers(), 1, four, "", four},
        {"numbers", oddNumbers(), 2, four, numbersRule, four},
        {"numbers", oddNumbers(), 3, four, numbersRule, {faded, normal, normal, normal}},
        {"pictures", applesAndPuppies(), 0, five, "", {normal, normal, normal}},
        {"pictures", applesAndPuppies(), 1, unit, "", {normal, normal, normal}},
        {"pictures", applesAndPuppies(), 2, unit, patternRule, {normal, normal, normal}},
        {"pictures", applesAndPuppies(), 3, unit, patternRule, {faded, normal, normal}},
    };
    for (const auto& [what, puzzle, level, shown, hint, choices] : cases) {
        SequencePlay play(puzzle);
        play.showHintLevel(level);
        EXPECT_EQ(statesOf(play.shown()), shown) << what << " " << level;
        EXPECT_EQ(play.hintText(), hint) << what << " " << level;
        EXPECT_EQ(statesOf(play.choices()), choices) << what << " " << level;
    }
}

TEST(SequencePlay, TheLastHintFadesTheFirstChoiceNotYetTried) {
    SequencePlay play(oddNumbers());
    play.choose(0);  // 10, wrong
    play.showHintLevel(3);
    // Choice 0 is already marked wrong and choice 1 is the answer 9, so the fade passes over both
    // and lands on choice 2, the 8.
    EXPECT_EQ(statesOf(play.choices()), (std::vector{wrong, normal, faded, normal}));
    EXPECT_EQ(testing::tappableOf(play.choices()), (std::vector{false, true, false, true}));
    // A faded choice refuses the tap with an empty step, not with a wrong one.
    EXPECT_EQ(play.choose(2), PlayStep{});
    // The answer's label stays plain, so the fade does not announce the solution to a child who
    // listens.
    EXPECT_EQ(spokenOf(play.choices())[1], "Choose 9");
}

TEST(SequencePlay, TheSpokenTaskSaysTheSequenceBeforeTheQuestion) {
    // Pictures are spoken by their names, not as emoji, while numbers are read as they stand.
    EXPECT_EQ(SequencePlay(applesAndPuppies()).spokenTask(),
              "apple, puppy, apple, puppy, apple. What comes next?");
    EXPECT_EQ(SequencePlay(oddNumbers()).spokenTask(), "1, 3, 5, 7. What comes next?");
}

}  // namespace
}  // namespace snoopwick
