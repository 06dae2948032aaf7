/*
 * Plays the word scramble: tapped letters fill the answer slots from the left, and filling the
 * last slot decides between a solving and a wrong step. A wrong word stays visible until the
 * caller calls wake, so the tests stand in for the timer by calling it themselves. Letters are
 * addressed by their place in the scrambled row, which does not change when they are picked. Hint
 * levels show the answer's first letters in the empty slots without filling them.
 */
#include <gtest/gtest.h>

#include <array>

#include "domain/puzzles/play/word_play.h"
#include "play_test_helpers.h"

namespace snoopwick {
namespace {

using namespace std::chrono_literals;
using testing::spokenOf;
using testing::statesOf;
using testing::textsOf;
using enum TileState;

// "MAP" scrambled as P, A, M: tapping 2, 1, 0 spells it.
WordPlay mapPlay() {
    return WordPlay(WordPuzzle{"MAP", {"P", "A", "M"}});
}

TEST(WordPlay, LettersInTheRightOrderSpellTheWord) {
    WordPlay play = mapPlay();
    // Until the last slot is filled a letter gives an empty step, so the child gets no verdict on
    // a half-spelled word.
    EXPECT_EQ(play.tapLetter(2), PlayStep{});
    EXPECT_EQ(play.tapLetter(1), PlayStep{});
    EXPECT_EQ(play.tapLetter(0), testing::solvingStep("MAP \u2014 you spelled it!"));

    EXPECT_TRUE(play.done());
    EXPECT_EQ(textsOf(play.answerSlots()), (std::vector<std::string>{"M", "A", "P"}));
    EXPECT_EQ(statesOf(play.answerSlots()), (std::vector{correct, correct, correct}));
    EXPECT_EQ(statesOf(play.letters()), (std::vector{faded, faded, faded}));
    // A solved word is final: it can be neither undone nor added to.
    EXPECT_FALSE(play.canUndo());
    EXPECT_EQ(play.tapLetter(0), PlayStep{});
}

TEST(WordPlay, PickedLettersFillTheSlotsAndFadeInTheRow) {
    WordPlay play = mapPlay();
    EXPECT_EQ(spokenOf(play.answerSlots()), (std::vector<std::string>{"Empty", "Empty", "Empty"}));
    play.tapLetter(1);
    play.tapLetter(1);  // a second tap on a picked letter does nothing

    EXPECT_EQ(textsOf(play.answerSlots()), (std::vector<std::string>{"A", "_", "_"}));
    EXPECT_EQ(spokenOf(play.answerSlots()),
              (std::vector<std::string>{"Letter A, selected", "Empty", "Empty"}));
    const auto letters = play.letters();
    EXPECT_EQ(statesOf(letters), (std::vector{normal, faded, normal}));
    EXPECT_EQ(testing::tappableOf(letters), (std::vector{true, false, true}));
    // Ids are the place in the row plus one and belong to the letter, so they stay the same when a
    // neighbour is picked.
    EXPECT_EQ(letters[0].id, 1);
    EXPECT_EQ(letters[2].id, 3);
    EXPECT_EQ(letters[2].label, "Letter M");
}

TEST(WordPlay, AWrongWordStaysUpUntilWokenThenClears) {
    WordPlay play = mapPlay();
    play.tapLetter(0);
    play.tapLetter(1);
    PlayStep expected = testing::wrongStep("PAM is not quite it. Try a different order.");
    // The step carries its own delay, after which the caller is to call wake. No time passes in
    // the test.
    expected.wakeAfter = 900ms;
    EXPECT_EQ(play.tapLetter(2), expected);
    EXPECT_EQ(textsOf(play.answerSlots()), (std::vector<std::string>{"P", "A", "M"}));
    EXPECT_EQ(play.tapLetter(0), PlayStep{});  // every letter is in a slot

    // Waking empties the slots and frees the letters without a caption or sound of its own.
    EXPECT_EQ(play.wake(), PlayStep{});
    EXPECT_EQ(textsOf(play.answerSlots()), (std::vector<std::string>{"_", "_", "_"}));
    EXPECT_EQ(statesOf(play.letters()), (std::vector{normal, normal, normal}));

    play.tapLetter(2);
    play.tapLetter(1);
    EXPECT_TRUE(play.tapLetter(0).solved);
}

TEST(WordPlay, UndoTakesBackTheLastLetterAndKeepsAMendedWordFromClearing) {
    WordPlay play = mapPlay();
    EXPECT_FALSE(play.canUndo());
    play.tapLetter(2);
    play.tapLetter(0);
    play.tapLetter(1);  // M P A: wrong
    ASSERT_TRUE(play.canUndo());
    // Two undos take back the A and then the P, leaving the M.
    play.undo();
    play.undo();
    EXPECT_EQ(textsOf(play.answerSlots()), (std::vector<std::string>{"M", "_", "_"}));

    play.wake();  // the timer of the wrong word runs out after the child has mended it
    EXPECT_EQ(textsOf(play.answerSlots()), (std::vector<std::string>{"M", "_", "_"}));
    // Spelling goes on from the M that was kept: place 1 adds the A and place 0 the P.
    play.tapLetter(1);
    EXPECT_TRUE(play.tapLetter(0).solved);
}

TEST(WordPlay, HintLevelsRevealTheAnswersFirstLetters) {
    struct Case {
        WordPuzzle puzzle;
        std::array<int, 4> revealed;  // at hint levels 0 to 3
    };
    // Levels 1 and 2 show that many letters, level 3 shows the length less two: 6 - 2 = 4 for
    // PIRATE, 4 - 2 = 2 for CLUE. For MAP that is 3 - 2 = 1, fewer than at level 2.
    const Case cases[] = {
        {{"MAP", {"P", "A", "M"}}, {0, 1, 2, 1}},  // the last step leaves two to find
        {{"CLUE", {"U", "E", "L", "C"}}, {0, 1, 2, 2}},
        {{"PIRATE", {"E", "T", "A", "R", "I", "P"}}, {0, 1, 2, 4}},
    };
    for (const auto& [puzzle, revealed] : cases) {
        WordPlay play(puzzle);
        for (int level = 0; level <= 3; ++level) {
            // The same play goes through all levels, so the count has to be worked out from the
            // current level; one that only grew would fail on MAP.
            play.showHintLevel(level);
            EXPECT_EQ(play.revealedCount(), revealed[level]) << puzzle.answer << " " << level;
        }
    }

    WordPlay play = mapPlay();
    play.showHintLevel(2);
    // Revealed letters are lower case and picked ones upper case, which keeps a hint apart from
    // the child's own letter.
    EXPECT_EQ(textsOf(play.answerSlots()), (std::vector<std::string>{"m", "a", "_"}));
    EXPECT_EQ(spokenOf(play.answerSlots()),
              (std::vector<std::string>{"Hint letter M, hint", "Hint letter A, hint", "Empty"}));
    play.tapLetter(1);  // a picked letter takes the slot's place before the revealed one
    // The tapped A lands in slot 0 and covers the hint "m", since a revealed letter does not
    // occupy its slot. Slot 1 is still empty and goes on showing "a".
    EXPECT_EQ(textsOf(play.answerSlots()), (std::vector<std::string>{"A", "a", "_"}));
    EXPECT_EQ(statesOf(play.answerSlots()), (std::vector{selected, hinted, normal}));
}

}  // namespace
}  // namespace snoopwick
