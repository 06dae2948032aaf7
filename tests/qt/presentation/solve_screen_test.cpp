/*
 * Plays the crown case up to its evidence board, then drives the solve view model as a player
 * would: pin the clues, accuse an answer, look at the outcome. The fixture's constructor does the
 * playing and only then connects the model, so a test starts at the evidence stage. Answers come
 * with the fourth pin, which is why tests that accuse call pinAll first. Outcomes are read from
 * the model's properties, its list roles, the recorded speech and sounds, and the preferences
 * store. The clue card test stands apart: it draws one card in a window and samples a pixel.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <map>

#include "screens/solve_view_model.h"
#include "support/case_play.h"
#include "support/qml_harness.h"

namespace snoopwick {

namespace {

// Spoken after the last pin, and again whenever a pinned clue is reread while the answers are on
// offer.
constexpr const char* kInvitation = "All clues are on the board. Who or what solved the mystery?";

// The evidence board of the crown case after the scene and its puzzle.
struct Solve : testing::CasePlay {
    // How the case is played before the board opens. The defaults, no hints and no sparkle, are
    // worth two of the three stars.
    struct Played {
        int hints = 0;
        bool sparkle = false;
        ChallengeLevel level = ChallengeLevel::rookie;
        std::string progressJson = {};  // the progress before the case, when not the empty one
    };

    CaseInPlay caseInPlay;
    // Declared after the case in play, so it is destroyed first, while the case and the base's
    // registry still exist.
    SolveViewModel model;

    Solve() : Solve(Played{}) {}
    explicit Solve(const Played& how) {
        if (!how.progressJson.empty()) {
            // The text goes into the store first because loadProgress reads it from there; restore
            // then puts it into the live progress.
            services.preferences.setString("progress_v1", how.progressJson);
            registry().progress().restore(registry().progressRepository().loadProgress());
        }
        caseInPlay = start(testing::kCrown, how.level);
        // The session has to reach the evidence stage before the model is given the case.
        playToTheBoard(*caseInPlay.session, how.hints, how.sparkle);
        // The registry goes in before the case, so the model has its services when the case
        // arrives.
        model.useRegistry(registry());
        model.setCaseInPlay(QVariant::fromValue(caseInPlay));
    }

    CaseSession& session() { return *caseInPlay.session; }
    // The crown case has four clues, and the fourth pin moves the session from evidence to accuse.
    void pinAll() {
        for (int clue = 0; clue < 4; ++clue) model.pin(clue);
    }
    // The index, as accuse takes it, of the first choice that is the answer or, with false, of the
    // first that is not; -1 when there is none. Choices are compared by their text, so their order
    // on the board does not matter.
    int choice(bool right) {
        const auto& choices = session().choices();
        for (int i = 0; i < static_cast<int>(choices.size()); ++i)
            if ((choices[i] == session().mysteryCase().answer) == right) return i;
        return -1;
    }
    // Reads a row by role name, as QML does. roleNames maps numbers to names, so key() searches it
    // backwards; for a misspelt name it gives 0, which is Qt::DisplayRole, and not an error.
    static QVariant roleOf(QAbstractListModel& list, int row, const char* role) {
        return list.data(list.index(row), list.roleNames().key(role));
    }
};

// Every case of the built-in pack but the crown solved, with or without the pack's badge.
std::string allButTheCrownSolved(bool badge) {
    // Nine entries joined by commas, with none before the first. The crown is left out, so solving
    // it in a test completes the pack.
    std::string cases;
    for (const char* id : {"park-picnic-puzzle", "library-sock-mystery", "jingling-shop-bell",
                           "doughnut-mix-up", "classroom-hamster-hunt", "thirteen-bongs",
                           "runaway-toy-boats", "snowman-missing-nose", "dinosaur-missing-bone"})
        cases += std::string(cases.empty() ? "" : ",") + "\"" + id +
                 R"(":{"bestStars":2,"timesSolved":1})";
    // Without the badge the whole badges key is absent, not an empty list.
    return R"({"schema":2,"cases":{)" + cases + "}" + (badge ? R"(,"badges":["quillmoor"])" : "") +
           "}";
}

}  // namespace

TEST(Solve, PinningSpeaksEachClueAndTheLastPinOffersTheAnswers) {
    Solve solve;
    EXPECT_EQ(solve.session().stage(), CaseStage::evidence);
    ASSERT_EQ(solve.model.clueCards()->rowCount(), 4);
    EXPECT_EQ(Solve::roleOf(*solve.model.clueCards(), 0, "label"),
              QStringLiteral("Clue: A black and white feather lies under the open window."));

    // A second pin of the same clue speaks it again but does not count again: after the calls 1,
    // 1, 0 and 2 only three clues are pinned, so no answers show yet.
    solve.model.pin(1);
    solve.model.pin(1);
    EXPECT_EQ(solve.spoken(), (std::vector<std::string>{
                                  "The paper leaflets on the windowsill have not moved at all.",
                                  "The paper leaflets on the windowsill have not moved at all."}));
    EXPECT_EQ(Solve::roleOf(*solve.model.clueCards(), 1, "pinned"), true);
    EXPECT_EQ(Solve::roleOf(*solve.model.clueCards(), 1, "label"),
              QStringLiteral("Clue: The paper leaflets on the windowsill have not moved at all., pinned"));
    solve.model.pin(0);
    solve.model.pin(2);
    EXPECT_FALSE(solve.model.answersOffered());
    EXPECT_EQ(solve.model.answers()->rowCount(), 0) << "no answer before the last pin";

    solve.model.pin(3);
    EXPECT_TRUE(solve.model.answersOffered());
    EXPECT_EQ(solve.session().stage(), CaseStage::accuse);
    EXPECT_EQ(solve.model.answers()->rowCount(), 2);
    EXPECT_EQ(solve.spoken().back(), kInvitation);
    // Drops what was said so far, so the next check sees the speech of one pin alone.
    solve.forget();
    solve.model.pin(0);
    EXPECT_EQ(solve.spoken(), (std::vector<std::string>{
                                  "A black and white feather lies under the open window.",
                                  kInvitation}));
}

TEST(Solve, AWrongAnswerIsGreyedAndCannotBeChosenAgain) {
    Solve solve;
    solve.pinAll();
    // A rookie's board has one wrong answer: try it, then try it again.
    const int wrong = solve.choice(false);
    solve.model.accuse(wrong);
    EXPECT_TRUE(solve.model.hint().startsWith(QStringLiteral("Not quite! Read this clue again: “")));
    EXPECT_TRUE(solve.model.showsHint());
    EXPECT_EQ(Solve::roleOf(*solve.model.answers(), wrong, "tried"), true);
    const QString answer = QString::fromStdString(solve.session().choices()[wrong]);
    // The cross is for the eye and the words "not this one" are for the screen reader, so the two
    // roles differ for the same row.
    EXPECT_EQ(Solve::roleOf(*solve.model.answers(), wrong, "shown"), QStringLiteral("✖ ") + answer);
    EXPECT_EQ(Solve::roleOf(*solve.model.answers(), wrong, "label"), answer + ", not this one");
    solve.model.accuse(wrong);
    EXPECT_EQ(solve.session().wrongGuesses(), 1) << "a tried answer cannot be chosen again";

    solve.setSettings([](GameSettings& settings) { settings.captions = false; });
    // The setting takes effect at once, without another guess.
    EXPECT_FALSE(solve.model.showsHint());
}

// Each of the crown's suspects is answered, from the first wrong guess on, with the one clue that
// rules it out: said, shown, and marked on its card for the eye and the screen reader.
TEST(Solve, EachWrongSuspectQuotesAndMarksTheClueThatRulesItOut) {
    Solve solve({.level = ChallengeLevel::superSleuth});
    solve.pinAll();
    // From each wrong answer to the index of the clue that contradicts it. Clue 0, the feather, is
    // in no row because it rules out none of them.
    const std::map<std::string, int> rulingClue = {
        {"A gust of wind blew in through the window and carried it outside.", 1},
        {"A visitor came in through the door and took it home in her bag.", 2},
        {"A squirrel jumped in through the window and took it to her tree.", 3}};
    // A reference held across the accusations: the loop relies on a guess leaving the choices in
    // their places.
    const auto& choices = solve.session().choices();
    for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
        if (choices[i] == solve.session().mysteryCase().answer) continue;
        // at() throws for a suspect that is not in the map, so a new wrong answer fails here and
        // does not slip through unchecked.
        const int clue = rulingClue.at(choices[i]);
        const std::string& text = solve.session().mysteryCase().clues[clue];
        solve.model.accuse(i);
        EXPECT_EQ(solve.model.hint().toStdString(),
                  "Not quite! Read this clue again: “" + text + "”. Could that be right?");
        EXPECT_EQ(solve.spoken().back(),
                  "Not quite! Read this clue again: “" + text + "”. Could that be right?");
        // All four cards are checked each time, so a mark left over from the previous suspect
        // would fail too.
        for (int card = 0; card < 4; ++card) {
            EXPECT_EQ(Solve::roleOf(*solve.model.clueCards(), card, "marked"), card == clue) << choices[i];
        }
        EXPECT_EQ(Solve::roleOf(*solve.model.clueCards(), clue, "label").toString().toStdString(),
                  "Clue: " + text + ", pinned, read this clue again");
    }
}

TEST(Solve, TheRightAnswerRecordsTheCaseAndRevealsItsStars) {
    // Two hints still earn the careful star and three do not, and the sparkle is a star of its
    // own: 1 + 1 + 1 = 3 in the first row, 1 + 0 + 0 = 1 in the second.
    const struct {
        int hints;
        bool sparkle;
        int stars;
        const char* line;
    } rows[] = {
        {2, true, 3, "Case complete ⭐   •   Careful detective ⭐   •   Sharp eyes bonus ⭐"},
        {3, false, 1,
         "Case complete ⭐   •   Tip: use fewer hints for a star   •   Tip: look for the hidden "
         "sparkle ✨"},
    };
    for (const auto& row : rows) {
        Solve solve({.hints = row.hints, .sparkle = row.sparkle});
        solve.pinAll();
        solve.forget();
        solve.model.accuse(solve.choice(true));
        EXPECT_TRUE(solve.model.revealed());
        EXPECT_EQ(solve.model.starsEarned(), row.stars);
        EXPECT_EQ(solve.model.starsPossible(), 3);
        EXPECT_EQ(solve.model.starsLine(), QString::fromUtf8(row.line));
        EXPECT_EQ(solve.model.collectible(), QStringLiteral("Shiny magpie feather"));
        EXPECT_TRUE(solve.model.solutionText().startsWith(
            QStringLiteral("A magpie flew in through the window and took it to her nest.\n\nMaggie")));
        // The progress was empty before, so this is one solved case of the pack and no badge is
        // due.
        EXPECT_FALSE(solve.model.newBadge());
        EXPECT_EQ(solve.played("case_complete.wav"), 1);
        // rfind with position 0 can match only at the very start, so the result is 0 when the text
        // begins this way and npos otherwise.
        EXPECT_EQ(solve.spoken().back().rfind("Case solved! Maggie the magpie saw the crown", 0), 0u);

        const CaseRecord* record = solve.registry().progress().value().cases.find(testing::kCrown);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->bestStars, row.stars);
        // The live progress was checked above; this looks in the stored text. A missing entry
        // becomes an empty string, which fails the check.
        EXPECT_NE(solve.services.preferences.getString("progress_v1").value_or("").find(testing::kCrown),
                  std::string::npos);
    }
}

TEST(Solve, TheBadgeCardShowsOnlyWhenThisSolveEarnsIt) {
    for (const bool held : {false, true}) {
        // Both rounds end with the whole pack solved; they differ only in whether the badge was
        // already in the progress.
        Solve solve({.progressJson = allButTheCrownSolved(held)});
        solve.pinAll();
        solve.model.accuse(solve.choice(true));
        EXPECT_EQ(solve.model.newBadge(), !held) << held;
        // The line and the picture are filled in either way, so newBadge alone tells whether the
        // card is due.
        EXPECT_EQ(solve.model.badgeLine(),
                  QStringLiteral("Every Mysteries of Quillmoor case solved!\nYou earned the "
                                 "Quillmoor Detective!"));
        EXPECT_EQ(solve.model.badgePicture(), QStringLiteral("images/badge.webp"));
    }
}

TEST(Solve, ASolveThatCannotBeStoredStillShowsTheRevealAndTellsTheGrownUps) {
    Solve solve;
    const auto stored = solve.services.preferences.getString("progress_v1");
    QSignalSpy told(&solve.model, &SolveViewModel::progressNotSaved);
    // Set after the constructor has played the case to the board, so the writes that fail are
    // those of the solve.
    solve.services.preferences.failWrites = true;
    solve.pinAll();
    solve.model.accuse(solve.choice(true));
    EXPECT_TRUE(solve.model.revealed());
    // No hints but no sparkle either: 1 + 1 + 0 = 2.
    EXPECT_EQ(solve.model.starsEarned(), 2);
    // Must stop the test on failure, since first() needs a signal in the list.
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first().first().toString(),
              QStringLiteral("The game's progress could not be saved on this device."));
    EXPECT_EQ(solve.services.preferences.getString("progress_v1"), stored)
        << "the store keeps what it held";
    EXPECT_EQ(solve.played("case_complete.wav"), 1);
}

// The pinned card's soft shadow lies under the card, not over it as a grey veil.
TEST(ClueCard, ShowsItsColourWhetherPinnedOrNot) {
    for (const auto& [pinned, colour] : {std::pair{false, QColor(Qt::white)},
                                         std::pair{true, QColor(0xFF, 0xF3, 0xC4)}}) {
        testing::QmlHarness harness;
        QQuickItem* card = harness.load(
            QStringLiteral("import Snoopwick\nClueCard { x: 20; y: 20; pinned: %1; text: \"A feather\" }")
                .arg(pinned ? "true" : "false")
                .toUtf8());
        ASSERT_NE(card, nullptr);
        // The window gets its size before settle, so the grabbed picture shows the card as finally
        // laid out.
        harness.window().resize(300, 300);
        ASSERT_TRUE(harness.settle());
        // Below the words, clear of the border and the rounded corners.
        const QPointF inside = card->mapToScene({card->width() - 40, card->height() - 10});
        // The scene point is used directly as a pixel position, which holds at a device pixel
        // ratio of 1.
        EXPECT_EQ(harness.window().grabWindow().pixelColor(inside.toPoint()), colour) << pinned;
    }
}

}  // namespace snoopwick
