/*
 * Plays a three-suspect whodunnit and checks what accusations and hints do to the suspect cards. A
 * wrong accusation and a hint both cross a suspect out, and the expected quotes and hint order
 * both follow the pairs in ruledOutBy. A crossed-out card stops taking taps, whichever of the two
 * crossed it out.
 */
#include <gtest/gtest.h>

#include "domain/puzzles/play/logic_play.h"
#include "play_test_helpers.h"

namespace snoopwick {
namespace {

using testing::item;

// Painter Pip did it: Nana Noodle has no hat (statement 0), Captain Crumb holds the apple
// (statement 1). The hints rule out Nana first, then the captain.
LogicPuzzle pipPuzzle() {
    // Each ruledOutBy pair is a suspect index, then a statement index: {1, 0} is Nana against the
    // hat, {0, 1} the captain against the apple. The culprit, index 2, has no pair.
    return {.suspects = {{"Captain Crumb", "\U0001F9D1\u200D\U0001F373", true, item("apple")},
                         {"Nana Noodle", "\U0001F475", false, item("puppy")},
                         {"Painter Pip", "\U0001F9D1\u200D\U0001F3A8", true, item("rocket")}},
            .statements = {"The mystery helper was wearing a hat.",
                           "The mystery helper was not holding the apple."},
            .culprit = 2,
            .ruledOutBy = {{1, 0}, {0, 1}}};
}

std::vector<bool> ruledOut(const LogicPlay& play) {
    std::vector<bool> flags;
    for (const SuspectCard& card : play.suspects()) flags.push_back(card.ruledOut);
    return flags;
}

std::vector<bool> tappable(const LogicPlay& play) {
    std::vector<bool> flags;
    for (const SuspectCard& card : play.suspects()) flags.push_back(card.tappable);
    return flags;
}

TEST(LogicPlay, TheCulpritFitsEveryStatement) {
    LogicPlay play(pipPuzzle());
    EXPECT_EQ(play.tapSuspect(2), testing::solvingStep("Painter Pip fits every statement!"));
    const auto cards = play.suspects();
    EXPECT_TRUE(cards[2].correct);
    EXPECT_FALSE(cards[0].correct);
    EXPECT_EQ(cards[2].label, "Painter Pip, wearing a hat, holding the rocket, correct");
    // Solving closes all three cards, so a later accusation gets an empty step.
    EXPECT_EQ(tappable(play), (std::vector{false, false, false}));
    EXPECT_EQ(play.tapSuspect(0), PlayStep{});
}

TEST(LogicPlay, AWrongSuspectIsCrossedOutWithTheStatementThatRulesThemOut) {
    LogicPlay play(pipPuzzle());
    // The captain does wear a hat, so only statement 1 speaks against him; Nana holds the puppy,
    // so only statement 0 speaks against her.
    EXPECT_EQ(play.tapSuspect(0), testing::wrongStep("Not Captain Crumb: \"The mystery helper "
                                                     "was not holding the apple.\""));
    EXPECT_EQ(play.tapSuspect(1),
              testing::wrongStep("Not Nana Noodle: \"The mystery helper was wearing a hat.\""));
    EXPECT_EQ(play.tapSuspect(1), PlayStep{});  // crossed out: no second answer

    EXPECT_EQ(ruledOut(play), (std::vector{true, true, false}));
    EXPECT_EQ(tappable(play), (std::vector{false, false, true}));
    EXPECT_EQ(play.suspects()[1].label, "Nana Noodle, no hat, holding the puppy, ruled out");
}

TEST(LogicPlay, EachHintStepRulesOutTheNextInnocentSuspect) {
    // Indexed by level. Two suspects are innocent, so level 2 already crosses out both and level 3
    // has no one left to add; the culprit's flag stays false.
    const std::vector<std::vector<bool>> byLevel = {
        {false, false, false}, {false, true, false}, {true, true, false}, {true, true, false}};
    LogicPlay play(pipPuzzle());
    for (int level = 0; level <= 3; ++level) {
        play.showHintLevel(level);
        EXPECT_EQ(ruledOut(play), byLevel[level]) << "level " << level;
    }
    // At the last step only the culprit can still be tapped, and a hinted suspect takes no tap.
    EXPECT_EQ(tappable(play), (std::vector{false, false, true}));
    EXPECT_EQ(play.tapSuspect(0), PlayStep{});
    EXPECT_TRUE(play.tapSuspect(2).solved);
}

TEST(LogicPlay, HintsSkipSuspectsAlreadyAccused) {
    LogicPlay play(pipPuzzle());
    play.tapSuspect(1);  // Nana, whom the first hint would have pointed at
    // Level 1 must still show something new: with Nana already crossed out it falls on the
    // captain, the next pair in the list.
    play.showHintLevel(1);
    EXPECT_EQ(ruledOut(play), (std::vector{true, true, false}));
}

TEST(LogicPlay, StatementsFollowASpeakingHead) {
    LogicPlay play(pipPuzzle());
    EXPECT_EQ(play.statements(),
              (std::vector<std::string>{
                  "\U0001F5E3\uFE0F The mystery helper was wearing a hat.",
                  "\U0001F5E3\uFE0F The mystery helper was not holding the apple."}));
    EXPECT_EQ(play.suspects()[0].label, "Captain Crumb, wearing a hat, holding the apple");
}

// Without the statements a child who cannot read cannot solve it at all.
TEST(LogicPlay, TheSpokenTaskCarriesEveryStatement) {
    LogicPlay play(pipPuzzle());
    // The spoken form joins the statements with a space and leaves out the speaking-head sign that
    // the shown list carries.
    EXPECT_EQ(play.spokenStatements(),
              "The mystery helper was wearing a hat. The mystery helper was not holding the apple.");
    EXPECT_EQ(play.spokenTask(), play.instruction() + " " + play.spokenStatements());
}

}  // namespace
}  // namespace snoopwick
