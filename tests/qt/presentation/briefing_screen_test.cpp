/*
 * Checks what the briefing view model shows, plays and says for one case, from opening through
 * begin and readAloud to leave. The test double under it supplies the registry and records the
 * sound and speech calls, which the tests compare with the expected ones.
 */
#include <gtest/gtest.h>

#include "screens/briefing_view_model.h"
#include "support/case_play.h"

namespace snoopwick {

namespace {

// Must match the built-in case's briefing word for word, since the spoken text is compared as a
// whole.
const std::string kCrownBriefing =
    "The golden paper crown of Quillmoor Museum is gone! Mister Finch looks after the museum. "
    "This morning he opened the window to let the sun in. Then he went to make a cup of tea. When "
    "he came back, the cushion was empty. Who took the crown?";

struct Briefing : testing::CasePlay {
    BriefingViewModel model;

    // The base is complete before the model is, so its registry can be handed over here; the case
    // is chosen only after that.
    explicit Briefing(const char* caseId = testing::kCrown) {
        model.useRegistry(registry());
        model.setCaseId(QString::fromLatin1(caseId));
    }
};

}  // namespace

TEST(Briefing, ShowsTheCaseAndReadsItAloudOnceDrawnUntilItCloses) {
    Briefing briefing;
    ASSERT_TRUE(briefing.model.available());
    EXPECT_EQ(briefing.model.barTitle(), QStringLiteral("Case 1: The Missing Museum Crown"));
    EXPECT_EQ(briefing.model.locationLine(), QStringLiteral("📍 Quillmoor Museum"));
    EXPECT_EQ(briefing.model.sceneLabel(), QStringLiteral("Scene: Quillmoor Museum"));
    EXPECT_EQ(briefing.model.narrationLine(),
              QStringLiteral("“It was right here on its cushion a minute ago!”"));
    EXPECT_FALSE(briefing.model.scenePicture().isEmpty());
    EXPECT_TRUE(briefing.spoken().empty()) << "nothing is said before the first frame";

    briefing.model.begin();
    EXPECT_EQ(briefing.played("case_001.wav"), 1);
    // The first reading puts the title and a full stop before the briefing.
    EXPECT_EQ(briefing.spoken(), std::vector{"The Missing Museum Crown. " + kCrownBriefing});

    briefing.model.readAloud();
    EXPECT_EQ(briefing.spoken().back(), kCrownBriefing) << "the button reads the briefing alone";

    // Clears the calls recorded so far, so that the list below holds only what leaving causes.
    briefing.forget();
    briefing.model.leave();
    EXPECT_EQ(briefing.speech->calls, std::vector<std::string>{"stop"});
}

TEST(Briefing, TheNarrationLineFollowsCaptionsAndTheReadAloudButtonFollowsNarration) {
    Briefing briefing;
    EXPECT_TRUE(briefing.model.showsNarration());
    EXPECT_TRUE(briefing.model.offersReadAloud());
    briefing.setSettings([](GameSettings& settings) { settings.captions = false; });
    EXPECT_FALSE(briefing.model.showsNarration());
    EXPECT_TRUE(briefing.model.offersReadAloud());
    // Captions come back as narration goes, which shows that neither setting drives the other's
    // part of the screen.
    briefing.setSettings([](GameSettings& settings) {
        settings.captions = true;
        settings.narration = false;
    });
    EXPECT_TRUE(briefing.model.showsNarration());
    EXPECT_FALSE(briefing.model.offersReadAloud());
}

TEST(Briefing, ACaseThatNoPackHoldsSaysAndPlaysNothing) {
    Briefing briefing("a-case-from-a-removed-pack");
    EXPECT_FALSE(briefing.model.available());
    EXPECT_EQ(briefing.model.notAvailableLine(),
              QStringLiteral("This case is not available right now."));
    // Both ways to start speech are tried, since either could reach the players with a case that
    // does not exist.
    briefing.model.begin();
    briefing.model.readAloud();
    EXPECT_TRUE(briefing.sounds->calls.empty());
    EXPECT_TRUE(briefing.spoken().empty());
}

}  // namespace snoopwick
