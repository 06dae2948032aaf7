/*
 * Checks the rules of an investigation without its screen, and the arithmetic of the two-column
 * layout. An Investigation joins the recorded sounds, speech and preferences of CasePlay with a
 * view model that holds the case's session. Tests tap spots or hand in puzzle results, then
 * compare the session, the caption, the speech and the stored progress. Searching the scene opens
 * the puzzle step, and the puzzle's clues open the evidence board. After leave() the model ignores
 * further taps and results.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "screens/investigation_view_model.h"
#include "screens/two_column_layout.h"
#include "support/case_play.h"
#include "support/manual_wake_timer.h"
#include "support/qt_wait.h"

namespace snoopwick {

namespace {

// Has no emoji, so the same text can be compared with both the caption and the speech.
constexpr const char* kSceneExplored = "Scene explored! Now crack the puzzles to find more clues.";

// The model is a member of the derived struct, so it is destroyed before the registry in the base
// that it uses.
struct Investigation : testing::CasePlay {
    InvestigationViewModel model;

    // Does not call begin(), so the ambience and the spoken task are absent unless a test starts
    // them.
    explicit Investigation(const char* caseId = testing::kCrown) {
        model.useRegistry(registry());
        model.setCaseId(QString::fromLatin1(caseId));
    }

    // Only for a case that a pack holds; otherwise the model's session is null.
    const CaseSession& session() const { return *model.session(); }
    // Finds the first spot of a kind, so the tests do not depend on the order of the spots. A
    // decoy is neither bonus nor clue; -1 means there is no such spot.
    int spot(bool bonus, bool clue) const {
        const auto& spots = session().hotspots();
        for (int i = 0; i < static_cast<int>(spots.size()); ++i)
            if (spots[i].bonus == bonus && spots[i].clueIndex.has_value() == clue) return i;
        return -1;
    }
    QVariant step(int row, const char* role) const {
        // The const is cast away only to reach steps(); the list is just read.
        return roleOf(*const_cast<InvestigationViewModel&>(model).steps(), row, role);
    }
    // Looks the role up by its name, as QML does. A name that the list lacks gives role 0.
    static QVariant roleOf(QAbstractListModel& list, int row, const char* role) {
        return list.data(list.index(row), list.roleNames().key(role));
    }
};

}  // namespace

TEST(Investigation, MakesTheSessionFromTheSettingsAndStartsAndStopsTheAmbience) {
    Investigation rookie;
    ASSERT_TRUE(rookie.model.available());
    EXPECT_EQ(rookie.session().stage(), CaseStage::investigate);
    EXPECT_EQ(rookie.session().hotspots().size(), 3u);
    EXPECT_EQ(rookie.session().choices().size(), 2u);
    EXPECT_EQ(rookie.model.sceneLine(),
              QStringLiteral("Tap the 🔍 spots to search the Quillmoor Museum."));

    testing::CasePlay detective;
    // The level is set before the model gets its case, because the session is made from the
    // settings at that point.
    detective.setSettings([](GameSettings& settings) { settings.level = ChallengeLevel::detective; });
    InvestigationViewModel harder;
    harder.useRegistry(detective.registry());
    harder.setCaseId(QString::fromLatin1(testing::kCrown));
    EXPECT_EQ(harder.session()->difficulty(), 2);
    EXPECT_EQ(harder.session()->choices().size(), 3u);

    rookie.model.begin();
    EXPECT_EQ(rookie.sounds->calls.back(),
              "[loop] play " SNOOPWICK_SOURCE_DIR "/assets/content/quillmoor/audio/town_ambience.ogg 0.25");
    // The task is told as the screen is shown; it is on the screen already, so it is no caption.
    EXPECT_EQ(rookie.spoken(),
              std::vector<std::string>{"Tap the spots to search the Quillmoor Museum."});
    EXPECT_TRUE(rookie.model.caption().isEmpty());
    rookie.model.tapSpot(0);
    // Forgets the calls so far, so that those below come from leave() alone.
    rookie.forget();
    rookie.model.leave();
    // The ambience and the speech are both stopped, so neither runs on over the next page.
    EXPECT_EQ(rookie.sounds->calls, std::vector<std::string>{"[loop] stop"});
    EXPECT_EQ(rookie.speech->calls, std::vector<std::string>{"stop"});
}

TEST(Investigation, ATapSaysItsTextAndOnlyANewClueOrTheSparklePlaysTheCue) {
    Investigation play;
    const int decoy = play.spot(false, false);
    const int clue = play.spot(false, true);
    const int bonus = play.spot(true, false);

    play.model.tapSpot(decoy);
    EXPECT_EQ(play.played("clue_found.wav"), 0);
    EXPECT_EQ(play.model.caption().toStdString(), play.session().hotspots()[decoy].text);
    EXPECT_TRUE(play.model.showsCaption());

    play.model.tapSpot(clue);
    EXPECT_EQ(play.played("clue_found.wav"), 1);
    // The first tap adds "Clue found!" to the spot's text; the second tap further down says the
    // text alone.
    EXPECT_EQ(play.model.caption(),
              QStringLiteral("Clue found! A black and white feather lies under the open window."));
    EXPECT_EQ(play.model.cluesHeading(), QStringLiteral("Clues found (1 of 4)"));

    play.model.tapSpot(clue);
    EXPECT_EQ(play.played("clue_found.wav"), 1) << "a searched spot plays no cue";
    EXPECT_EQ(play.spoken().back(), "A black and white feather lies under the open window.");

    play.model.tapSpot(bonus);
    play.model.tapSpot(bonus);
    // One cue from the clue and one from each of the two taps on the sparkle make three.
    EXPECT_EQ(play.played("clue_found.wav"), 3) << "the sparkle plays the cue on every tap";
    EXPECT_TRUE(play.model.bonusFound());
    EXPECT_EQ(Investigation::roleOf(*play.model.spots(), bonus, "label"), QStringLiteral("A tiny sparkle"));
    EXPECT_EQ(Investigation::roleOf(*play.model.spots(), clue, "searched"), true);
}

TEST(Investigation, SceneExploredFollowsTheLastClueAMomentLaterOnlyWhileTheScreenIsOpen) {
    // The same steps run twice, once with the screen left before the timer fires.
    for (const bool closes : {false, true}) {
        Investigation play;
        auto timer = std::make_unique<testing::ManualWakeTimer>();
        // The reference is taken before the move. The model owns the timer afterwards, and the
        // test still fires it by hand.
        testing::ManualWakeTimer& wake = *timer;
        play.model.useTimer(std::move(timer));
        play.model.tapSpot(play.spot(false, false));
        EXPECT_FALSE(wake.pending) << "the scene is not explored yet";
        // The decoy and the clue together complete the scene; the sparkle is not needed.
        play.model.tapSpot(play.spot(false, true));
        // Only the message waits for the timer. The button is there at once, so a quick player is
        // not held up.
        EXPECT_EQ(play.step(1, "showsButton"), true) << "Play opens with the scene explored";
        EXPECT_NE(play.spoken().back(), kSceneExplored);
        EXPECT_EQ(wake.pending, std::chrono::milliseconds(InvestigationViewModel::kSceneExploredDelayMs));
        // Leaving has to make the pending message void, so firing the timer then changes neither
        // speech nor caption.
        if (closes) play.model.leave();
        wake.fire();
        EXPECT_EQ(play.spoken().back() == kSceneExplored, !closes) << closes;
        EXPECT_EQ(play.model.caption() == QString::fromUtf8(kSceneExplored), !closes) << closes;
    }
}

TEST(Investigation, ACollectedPuzzleIsRecordedAndItsCluesSaidInOneMessage) {
    Investigation play;
    play.model.tapSpot(play.spot(false, false));
    play.model.tapSpot(play.spot(false, true));
    play.forget();

    // The first puzzle, solved with one hint.
    play.model.puzzleCollected(0, 1);
    const PlayerProgress& progress = play.registry().progress().value();
    ASSERT_NE(progress.puzzleStats.find("hiddenObject"), nullptr);
    EXPECT_EQ(progress.puzzleStats.find("hiddenObject")->solved, 1);
    // The result must be in the preferences as well as in memory.
    EXPECT_NE(play.services.preferences.getString("progress_v1").value_or("").find("hiddenObject"),
              std::string::npos);
    // Three clues come from one puzzle, yet there is a single cue and a single caption that joins
    // them with dashes.
    EXPECT_EQ(play.played("clue_found.wav"), 1);
    EXPECT_EQ(play.model.caption(),
              QStringLiteral("New clue: The paper leaflets on the windowsill have not moved at all. — "
                             "The front door stayed locked all morning. Mister Finch has the only key. — "
                             "A nest on the museum roof sparkles with shiny things. Black and white "
                             "feathers stick out of it."));
    EXPECT_EQ(play.step(1, "done"), true);
    EXPECT_EQ(play.step(2, "showsButton"), true) << "the evidence board opens";
    EXPECT_EQ(play.step(2, "label"), QStringLiteral("Step 3, 🧷 Evidence board, ready"));
    EXPECT_FALSE(play.model.evidenceClosed()) << "not solved yet";

    play.forget();
    play.model.puzzleCollected(0, 2);
    EXPECT_EQ(play.played("clue_found.wav"), 0) << "solved before: nothing new";
    // The hints of both visits add up, 1 and 2, even though the second brought no new clue.
    EXPECT_EQ(play.session().hintsUsed(), 3);
}

TEST(Investigation, ResultsAfterTheScreenClosedChangeNothing) {
    Investigation play;
    play.model.leave();
    // Forgets the stops that leave() itself caused, so the lists below must stay empty.
    play.forget();
    play.model.tapSpot(0);
    play.model.puzzleCollected(0, 0);
    EXPECT_TRUE(play.session().tappedSpots().empty());
    EXPECT_TRUE(play.session().solvedPuzzles().empty());
    EXPECT_EQ(play.registry().progress().value().puzzleStats.size(), 0u);
    EXPECT_TRUE(play.speech->calls.empty());
    EXPECT_TRUE(play.sounds->calls.empty());
}

TEST(Investigation, WithCaptionsOffNothingIsShownButEverythingIsSaid) {
    Investigation play;
    // Changed after the model was made: the model follows the setting while the screen is open.
    play.setSettings([](GameSettings& settings) { settings.captions = false; });
    play.model.tapSpot(play.spot(false, true));
    EXPECT_FALSE(play.model.showsCaption());
    EXPECT_EQ(play.spoken().back(),
              "Clue found! A black and white feather lies under the open window.");
}

TEST(Investigation, APuzzleThatCannotBeStoredStillRevealsItsCluesAndTellsTheGrownUps) {
    Investigation play;
    QSignalSpy told(&play.model, &InvestigationViewModel::progressNotSaved);
    play.services.preferences.failWrites = true;
    // The scene was not searched here, so the clues counted below come from the puzzle alone.
    play.model.puzzleCollected(0, 0);
    // One failed store is told once, as a signal with the message for the screen.
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first().first().toString(),
              QStringLiteral("The game's progress could not be saved on this device."));
    EXPECT_EQ(play.session().foundClues().size(), 3u);  // clues 2 to 4, all from the one puzzle
    EXPECT_TRUE(play.model.caption().startsWith(QStringLiteral("New clue: ")));
}

TEST(Investigation, ACaseThatNoPackHoldsHasNoSessionAndSaysNothing) {
    Investigation play("a-case-from-a-removed-pack");
    EXPECT_FALSE(play.model.available());
    EXPECT_EQ(play.model.session(), nullptr);
    // Without a session both calls do nothing, rather than fail.
    play.model.begin();
    play.model.tapSpot(0);
    EXPECT_TRUE(play.sounds->calls.empty());
    EXPECT_TRUE(play.spoken().empty());
    EXPECT_EQ(play.model.steps()->rowCount(), 0);
}

TEST(TwoColumnLayout, SceneAndTextStandSideBySideFrom900Wide) {
    // From 900 on, a gap of 24 is taken off and the rest is split 3 to 2: 900 - 24 = 876, of which
    // 525.6 and 350.4. Below that both widths are the full width. At 1600 the maximum counts
    // instead: 1300 - 24 = 1276 gives 765.6 and 510.4.
    const struct {
        qreal available;
        qreal max;
        bool sideBySide;
        qreal leading;
        qreal trailing;
    } rows[] = {{899, 1300, false, 899, 899},
                {900, 1300, true, 525.6, 350.4},
                {1600, 1300, true, 765.6, 510.4},
                {1600, 1100, true, 645.6, 430.4}};
    for (const auto& row : rows) {
        TwoColumnLayout layout;
        layout.setMaxWidth(row.max);
        layout.setAvailableWidth(row.available);
        EXPECT_EQ(layout.sideBySide(), row.sideBySide) << row.available;
        EXPECT_NEAR(layout.leadingWidth(), row.leading, 1e-9) << row.available;
        EXPECT_NEAR(layout.trailingWidth(), row.trailing, 1e-9) << row.available;
        EXPECT_EQ(layout.width(), std::min(row.available, row.max));
    }
}

TEST(TwoColumnLayout, AShortWindowPutsThemSideBySideSoonerAndKeepsTheSceneWithinItsHeight) {
    // The scene is 16 by 9, so at 800 wide it is 450 high. That is exactly half of 900 and stays
    // stacked, but more than half of 800 and goes beside the text. At a height of 400 the scene is
    // at most 400 * 16 / 9 = 711.1 wide, which leaves 1300 - 24 - 711.1 = 564.9 for the text.
    const struct {
        qreal available;
        qreal height;
        bool sideBySide;
        qreal leading;
        qreal trailing;
    } rows[] = {{800, 0, false, 800, 800},        // no height: the width alone
                {800, 900, false, 800, 800},      // tall: the scene (450) above the text
                {800, 800, true, 465.6, 310.4},   // a 450 scene would take more than half of 800
                {639, 300, false, 639, 639},      // too narrow for two columns
                {1318, 400, true, 711.1, 564.9},  // the scene 400 high, the text the rest
                {1318, 900, true, 765.6, 510.4}}; // tall enough for the scene's 3 parts
    for (const auto& row : rows) {
        TwoColumnLayout layout;
        layout.setMaxWidth(1300);
        layout.setAvailableWidth(row.available);
        layout.setAvailableHeight(row.height);
        EXPECT_EQ(layout.sideBySide(), row.sideBySide) << row.available << " " << row.height;
        // The expected widths are rounded to one decimal, hence the wider tolerance than in the
        // test above.
        EXPECT_NEAR(layout.leadingWidth(), row.leading, 0.1) << row.available << " " << row.height;
        EXPECT_NEAR(layout.trailingWidth(), row.trailing, 0.1) << row.available << " " << row.height;
    }
}

}  // namespace snoopwick
