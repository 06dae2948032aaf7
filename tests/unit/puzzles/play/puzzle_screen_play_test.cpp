/*
 * Drives the state around one puzzle on screen: the caption and its emoji, the hint steps, the
 * sound an action returns and the hint tally in the result. A PuzzleSetup goes in, whose seedFor
 * turns an attempt number into the generator's seed, and takeHint, apply and newPuzzle then move
 * the PuzzleScreenPlay on. Steps given to apply come from the shared helpers, so no real word has
 * to be spelled. The final test starts one layer further out and derives the setup from a
 * CaseSession.
 */
#include <gtest/gtest.h>

#include <variant>

#include "domain/puzzles/play/puzzle_screen_play.h"
#include "play_test_helpers.h"
#include "support/fixed_clock.h"

namespace snoopwick {
namespace {

using Cue = ScreenSound::Cue;

// Seeds are 700 plus the attempt number, so a test can deal the expected puzzle itself: attempt 0
// uses 700 and the first newPuzzle uses 701.
PuzzleSetup wordSetup(std::vector<std::string> hints) {
    return {.kind = PuzzleKind::word,
            .difficulty = 2,
            .type = "Word_Scramble",
            .goal = "Find the secret word.",
            .hints = std::move(hints),
            .seedFor = [](int attempt) { return 700 + static_cast<std::uint64_t>(attempt); }};
}

TEST(PuzzleScreenPlay, ShowsTheKindAndTheCaseNote) {
    const PuzzleScreenPlay play(wordSetup({"Look closely."}));
    EXPECT_EQ(play.title(), "🔤 Word scramble");
    EXPECT_EQ(play.caseNote(), "📜 Case note: Find the secret word.");
    // Dealt directly from seed 700 + 0, so the check fails if the screen uses another seed, kind
    // or difficulty for its first puzzle.
    EXPECT_EQ(play.data(), PuzzleData::generate(PuzzleKind::word, 2, 700, "word_scramble"));
    EXPECT_FALSE(play.message());
    EXPECT_EQ(play.hintButtonLabel(), "Need a hint?");
}

TEST(PuzzleScreenPlay, ASingleHintServesAllThreeStepsAndEachIsSpokenAfterItsCue) {
    PuzzleScreenPlay play(wordSetup({"Look closely."}));
    // With a single hint in the list, steps two and three fall back on it. The sentence about
    // glowing help belongs to the first step alone.
    const std::string texts[] = {"Hint: Look closely. Look for the glowing help on the puzzle.",
                                 "Bigger hint! Look closely.", "Bigger hint! Look closely."};
    // Labels are read after the step is taken, so they name what the next tap would give: "Bigger
    // hint" after steps one and two, "All hints used" after step three.
    const std::string labels[] = {"Bigger hint", "Bigger hint", "All hints used"};
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(play.canTakeHint());
        EXPECT_EQ(play.takeHint(), (ScreenSound{Cue::hint, texts[step]}));
        EXPECT_EQ(play.message(), texts[step]);
        EXPECT_EQ(play.messageEmoji(), "💡");
        EXPECT_EQ(play.hintButtonLabel(), labels[step]);
        EXPECT_EQ(play.hintLevel(), step + 1);
    }
    EXPECT_FALSE(play.canTakeHint());
    // A fourth request gives an empty sound and is not counted, which is why hintsUsed stays at 3.
    EXPECT_EQ(play.takeHint(), ScreenSound{});
    EXPECT_EQ(play.hintsUsed(), 3);
}

TEST(PuzzleScreenPlay, LaterStepsTakeTheLaterHints) {
    PuzzleScreenPlay play(wordSetup({"First.", "Second."}));
    EXPECT_EQ(play.takeHint().speech, "Hint: First. Look for the glowing help on the puzzle.");
    EXPECT_EQ(play.takeHint().speech, "Bigger hint! Second.");
    // There is no third text, so the last step stays on the last one in the list instead of
    // running past its end.
    EXPECT_EQ(play.takeHint().speech, "Bigger hint! Second.");
}

TEST(PuzzleScreenPlay, ANewPuzzleStartsTheHintsAgainButKeepsCountingThem) {
    PuzzleScreenPlay play(wordSetup({"First.", "Second."}));
    // A copy of its own, because newPuzzle deals another record and the two are compared below.
    const PuzzleData first = play.data();
    play.takeHint();
    play.takeHint();
    play.newPuzzle();

    EXPECT_EQ(play.attempt(), 1);
    EXPECT_EQ(play.hintLevel(), 0);
    EXPECT_EQ(play.hintButtonLabel(), "Need a hint?");
    EXPECT_EQ(play.message(), "Here is a fresh puzzle. You can do it!");
    EXPECT_EQ(play.data(), PuzzleData::generate(PuzzleKind::word, 2, 701, "word_scramble"));
    EXPECT_NE(play.data(), first);

    // The hint level restarted at 0, so three more steps are free, but the result adds up both
    // puzzles: 2 + 3 = 5.
    for (int i = 0; i < 3; ++i) play.takeHint();
    EXPECT_EQ(play.hintButtonLabel(), "All hints used");
    EXPECT_EQ(play.result(), PuzzleResult{5});
}

TEST(PuzzleScreenPlay, MovesInTheViewAreCaptionedAndOnlyRightOnesPlayTheClueCue) {
    PuzzleScreenPlay play(wordSetup({"Look closely."}));
    // A wrong move still sets the caption, yet returns an empty sound, so no cue is played for it.
    EXPECT_EQ(play.apply(testing::wrongStep("PAM is not quite it.")), ScreenSound{});
    EXPECT_EQ(play.message(), "PAM is not quite it.");
    EXPECT_EQ(play.messageEmoji(), "🤔");

    EXPECT_EQ(play.apply(testing::rightStep("Correct \u2014 the banana!")),
              ScreenSound{Cue::clueFound});
    EXPECT_EQ(play.messageEmoji(), "🎉");
    EXPECT_EQ(play.apply(PlayStep{}), ScreenSound{});  // a move without words changes nothing
    EXPECT_EQ(play.message(), "Correct \u2014 the banana!");

    // The solving step's own words are dropped: caption and speech both become the fixed "Puzzle
    // solved!" sentence.
    EXPECT_EQ(play.apply(testing::solvingStep("MAP \u2014 you spelled it!")),
              (ScreenSound{Cue::clueFound, "Puzzle solved! You earned a clue."}));
    EXPECT_TRUE(play.solved());
    EXPECT_EQ(play.message(), "Puzzle solved! You earned a clue.");
    EXPECT_EQ(play.messageEmoji(), "🎉");

    // Once solved, the buttons are gone and nothing moves the screen any more.
    EXPECT_FALSE(play.canTakeHint());
    EXPECT_EQ(play.takeHint(), ScreenSound{});
    play.newPuzzle();
    // The refused newPuzzle leaves the attempt at 0, and the refused hint above adds nothing to
    // the result below.
    EXPECT_EQ(play.attempt(), 0);
    EXPECT_EQ(play.apply(testing::wrongStep("late")), ScreenSound{});
    EXPECT_EQ(play.result(), PuzzleResult{0});
}

TEST(PuzzleScreenPlay, ATypeTextSpeakingOfNumbersDealsNumberSequencesWhateverItsCase) {
    // Several seeds are tried so that the outcome cannot rest on one lucky draw. A period of 0
    // marks a number sequence; picture patterns have a positive one.
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        const PuzzleScreenPlay play({.kind = PuzzleKind::sequence,
                                     .difficulty = 1,
                                     .type = "NUMBER_LOCK",
                                     .hints = {"Count up."},
                                     .seedFor = [seed](int) { return seed; }});
        EXPECT_EQ(std::get<SequencePuzzle>(play.data().record).period, 0) << seed;
    }
}

TEST(PuzzleScreenPlay, ACaseSessionsPuzzleIsDealtWithTheSessionsSeedsAndOutlivesIt) {
    MysteryCase mysteryCase;
    mysteryCase.caseId = "q-004";
    mysteryCase.puzzles = {{"Memory_Game", "Remember!"}, {"Number_Lock", "Open the safe."}};
    mysteryCase.hints = {"Look up.", "Look down."};
    // All three values are 4, so the expected difficulty does not depend on which of them the
    // setup picks.
    mysteryCase.difficulty = {4, 4, 4};
    const testing::FixedClock clock{Clock::TimePoint{std::chrono::seconds(1'765'000'000)}};
    // Held by pointer so that the test can destroy the session while the setup made from it lives
    // on.
    auto session = std::make_unique<CaseSession>(mysteryCase, 0, ChallengeLevel::rookie,
                                                 std::vector<std::string>{}, clock);
    const std::int64_t seedOfSecondAttempt = session->puzzleSeed(1, 2);

    const PuzzleSetup setup = PuzzleSetup::forSession(*session, 1);
    // From here on the setup has to stand on its own. The seed was read while the session existed,
    // and seedFor(2) must still give the same number without reaching back into it.
    session.reset();
    EXPECT_EQ(setup.kind, PuzzleKind::sequence);
    EXPECT_EQ(setup.difficulty, 4);
    EXPECT_EQ(setup.goal, "Open the safe.");
    EXPECT_EQ(setup.hints, mysteryCase.hints);
    EXPECT_EQ(setup.seedFor(2), static_cast<std::uint64_t>(seedOfSecondAttempt));
}

}  // namespace
}  // namespace snoopwick
