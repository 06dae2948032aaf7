/*
 * Plays a small case up to its evidence board, then checks how pinning clues leads to accusing and
 * how wrong answers are handled. The board works on the session it is given, so pins and guesses
 * made through it show in the session's stage and guess count. Answers are refused until every
 * clue is pinned, which is why the later tests pin all three first. The last tests cover the text
 * of the closing screen, which needs no session.
 */
#include <gtest/gtest.h>

#include "domain/evidence_board.h"
#include "support/fixed_clock.h"

namespace snoopwick {
namespace {

using namespace std::chrono;
using Verdict = EvidenceBoard::Verdict;

constexpr const char* kAnswer = "The parrot took it.";

// A session of a one-puzzle case with three clues, played up to the evidence board.
CaseSession playedToTheBoard(ChallengeLevel level = ChallengeLevel::superSleuth,
                             std::vector<CaseSuspect> suspects = {}) {
    // The parts the board tests depend on are three clues, numbered from 0 like the pins, and an
    // answer that is also in the list of choices passed below.
    MysteryCase mysteryCase;
    mysteryCase.suspects = std::move(suspects);
    mysteryCase.caseId = "q-001";
    mysteryCase.puzzles.push_back({"memory", "Remember!"});
    mysteryCase.clues = {"Clue 0", "Clue 1", "Clue 2"};
    mysteryCase.answer = kAnswer;
    const testing::FixedClock clock{Clock::TimePoint{1'765'000'000'123'456us}};
    CaseSession session(mysteryCase, 0, level, {kAnswer, "A cloud.", "A goat."}, clock);
    // Every spot is tapped, decoys and bonus included, so the helper needn't know which ones hold
    // clues at the chosen level.
    for (int spot = 0; spot < static_cast<int>(session.hotspots().size()); ++spot)
        session.tapHotspot(spot);
    // Solves the only puzzle with no hints. Together with the taps this brings the session to the
    // evidence stage.
    session.solvePuzzle(0, 0);
    return session;
}

// Finds a choice by its text, so the tests don't depend on the order of the choices. A text that
// isn't offered gives the number of choices, an index one past the end.
int choiceOf(const CaseSession& session, const std::string& answer) {
    const auto& choices = session.choices();
    return static_cast<int>(std::find(choices.begin(), choices.end(), answer) - choices.begin());
}

// Counts only wrong choices: the && skips the answer before nth is lowered. With a wrong choice,
// the answer and another wrong choice in that order, nth 1 drops to 0 at index 0, passes index 1
// untouched and returns 2.
int wrongChoice(const CaseSession& session, int nth) {
    for (int i = 0; i < static_cast<int>(session.choices().size()); ++i)
        if (session.choices()[i] != kAnswer && nth-- == 0) return i;
    return -1;
}

}  // namespace

TEST(EvidenceBoard, PinningEveryClueOffersTheAnswersAndPinningAgainOnlySpeaksAgain) {
    CaseSession session = playedToTheBoard();
    EvidenceBoard board(session);
    EXPECT_EQ(session.stage(), CaseStage::evidence);
    EXPECT_FALSE(board.answersOffered());
    // Even the right answer is refused before all clues are pinned, and the refusal leaves the
    // stage at evidence.
    EXPECT_EQ(board.accuse(choiceOf(session, kAnswer)), Verdict::notOffered);

    // The returned list is what gets spoken. A repeated pin speaks again but doesn't count twice,
    // so the board still waits for clues 0 and 2.
    EXPECT_EQ(board.pin(1), std::vector<std::string>{"Clue 1"});
    EXPECT_EQ(board.pin(1), std::vector<std::string>{"Clue 1"});
    EXPECT_EQ(board.clueCards()[1].label, "Clue: Clue 1, pinned");
    EXPECT_EQ(board.clueCards()[0].label, "Clue: Clue 0");
    EXPECT_EQ(board.pin(7), std::vector<std::string>{}) << "no such clue";
    board.pin(0);
    EXPECT_FALSE(board.answersOffered());
    EXPECT_EQ(session.stage(), CaseStage::evidence);

    // The pin that completes the set adds the invitation after its clue and moves the session to
    // the accuse stage.
    const std::vector<std::string> invitation{"Clue 2", EvidenceBoard::kInvitation};
    EXPECT_EQ(board.pin(2), invitation);
    EXPECT_TRUE(board.answersOffered());
    EXPECT_EQ(session.stage(), CaseStage::accuse);
    EXPECT_EQ(board.pin(2), invitation) << "the invitation is said again";
}

TEST(EvidenceBoard, AWrongAnswerStaysTriedAndASecondOneQuotesAClue) {
    CaseSession session = playedToTheBoard();
    EvidenceBoard board(session);
    for (int clue = 0; clue < 3; ++clue) board.pin(clue);

    // The index is kept because the answer stays in its place after being tried; the checks below
    // read the same entry again.
    const int first = wrongChoice(session, 0);
    EXPECT_EQ(board.accuse(first), Verdict::wrong);
    EXPECT_EQ(board.lastHint(),
              "Not quite \u2014 good try, detective! Look at your evidence board again.");
    const auto tried = board.answers()[first];
    EXPECT_TRUE(tried.tried);
    EXPECT_EQ(tried.shown, "\u2716 " + tried.text);
    EXPECT_EQ(tried.label, tried.text + ", not this one");
    EXPECT_EQ(board.accuse(first), Verdict::notOffered) << "tried once is enough";
    // The refused second try didn't count as a guess.
    EXPECT_EQ(session.wrongGuesses(), 1);

    // The second wrong answer has to be a different one, hence nth 1. Only now does the hint quote
    // a clue, here the last of the three.
    EXPECT_EQ(board.accuse(wrongChoice(session, 1)), Verdict::wrong);
    EXPECT_EQ(board.lastHint(),
              "Not quite! Read this clue again: \"Clue 2\". Which answer fits it?");

    const int right = choiceOf(session, kAnswer);
    EXPECT_EQ(board.answers()[right].shown, std::string("\U0001F449 ") + kAnswer);
    EXPECT_EQ(board.accuse(right), Verdict::right);
    EXPECT_TRUE(board.solved());
    EXPECT_EQ(board.accuse(wrongChoice(session, 2)), Verdict::notOffered);
}

// A wrong suspect marks the clue that rules it out, for the eye and for the screen reader, until
// the next wrong answer; one that is no suspect marks nothing.
TEST(EvidenceBoard, AWrongSuspectMarksItsRulingClue) {
    // The number beside each suspect counts clues from 1, while cards count from 0: the goat's 3
    // marks card 2 and the cloud's 2 marks card 1.
    CaseSession session = playedToTheBoard(ChallengeLevel::detective, {{"A cloud.", 2}, {"A goat.", 3}});
    EvidenceBoard board(session);
    for (int clue = 0; clue < 3; ++clue) board.pin(clue);
    // Reads the cards afresh on each call, so one lambda can show the marks before and after every
    // guess.
    const auto marked = [&] {
        std::vector<int> clues;
        for (const auto& card : board.clueCards())
            if (card.marked) clues.push_back(card.clue);
        return clues;
    };
    EXPECT_EQ(marked(), std::vector<int>{});

    EXPECT_EQ(board.accuse(choiceOf(session, "A goat.")), Verdict::wrong);
    // With a ruling clue known, the very first wrong answer already quotes it.
    EXPECT_EQ(board.lastHint(),
              "Not quite! Read this clue again: \u201CClue 2\u201D. Could that be right?");
    EXPECT_EQ(marked(), std::vector<int>{2});
    EXPECT_EQ(board.clueCards()[2].label, "Clue: Clue 2, pinned, read this clue again");

    EXPECT_EQ(board.accuse(choiceOf(session, "A cloud.")), Verdict::wrong);
    // The mark moves rather than adds up: card 2 loses both its mark and the extra words in its
    // label.
    EXPECT_EQ(marked(), std::vector<int>{1});
    EXPECT_EQ(board.clueCards()[2].label, "Clue: Clue 2, pinned");
}

TEST(Reveal, TheStarsLineNamesEachStarOrItsTip) {
    // The rows sit on either side of the limit: a first value of 2 still earns the careful star, 3
    // gets the tip instead. The second value decides between the bonus star and its tip.
    const struct {
        CaseOutcome outcome;
        const char* line;
    } rows[] = {
        {{2, true}, "Case complete ⭐   •   Careful detective ⭐   •   Sharp eyes bonus ⭐"},
        {{3, false},
         "Case complete ⭐   •   Tip: use fewer hints for a star   •   Tip: look for the hidden "
         "sparkle ✨"},
    };
    for (const auto& row : rows) EXPECT_EQ(reveal::starsLine(row.outcome), row.line);
}

TEST(Reveal, TheBadgeLineNamesThePackAndItsBadge) {
    PackManifest manifest;
    manifest.title = "Space Capers";
    // With no badge name set, the line makes one from the title plus "badge". A name that is set
    // stands alone, without that word.
    EXPECT_EQ(reveal::badgeLine(manifest),
              "Every Space Capers case solved!\nYou earned the Space Capers badge!");
    manifest.badgeName = "Star Sleuth";
    EXPECT_EQ(reveal::badgeLine(manifest),
              "Every Space Capers case solved!\nYou earned the Star Sleuth!");
}

}  // namespace snoopwick
