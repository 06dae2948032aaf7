/*
 * Runs ProgressController over a real ProgressRepository whose preference store lives in memory. A
 * change goes to the controller's value, then to its watchers, then to the store, and the tests
 * look at all three places. Failing writes are switched on through the store to show what
 * survives: an ordinary change stays in memory although it was not stored, while a failed reset
 * leaves the progress as it was.
 */
#include <gtest/gtest.h>

#include "application/progress_controller.h"
#include "support/fixed_clock.h"
#include "support/in_memory_preference_store.h"
#include "support/progress_printers.h"

namespace snoopwick {
namespace {

class ProgressControllerTest : public ::testing::Test {
protected:
    testing::InMemoryPreferenceStore store;
    testing::FixedClock clock;
    ProgressRepository repository{store, clock};

    // Reads through a new repository over the same store, so the result is what was written and
    // not something the controller or the first repository still holds.
    PlayerProgress stored() { return ProgressRepository(store, clock).loadProgress(); }
};

TEST_F(ProgressControllerTest, StartsFromTheStoredProgressAndStoresEveryChange) {
    PlayerProgress saved;
    saved.nickname = "Mo";
    // Has to come before the controller is made, which takes its starting value from the store.
    repository.saveProgress(saved);
    ProgressController controller(repository);
    EXPECT_EQ(controller.value().nickname, "Mo");

    int told = 0;
    auto subscription = controller.watch([&] { ++told; });
    controller.recordPuzzle("maze", 0);
    // The outer spaces, the hyphen and the exclamation marks are dropped; the inner space, the
    // digit and the accented letter stay.
    controller.setNickname("  Zoë-Anne 7!! ");
    controller.equip("hat", "hat_top");
    EXPECT_EQ(told, 3);
    EXPECT_EQ(stored(), controller.value());
    EXPECT_EQ(controller.value().nickname, "ZoëAnne 7");
    EXPECT_EQ(controller.value().puzzleStats.find("maze")->clean, 1);
}

TEST_F(ProgressControllerTest, RecordsASolvedCaseWithItsCluesInTheOrderFound) {
    CasePack pack;
    pack.manifest.packId = "quillmoor";
    // Equals the number of cases built below. Solving both leaves the pack's id among the badges.
    pack.manifest.caseCount = 2;
    for (const char* caseId : {"q-001", "q-002"}) {
        MysteryCase mysteryCase;
        mysteryCase.caseId = caseId;
        mysteryCase.packId = "quillmoor";
        mysteryCase.clues = {std::string(caseId) + " scene", std::string(caseId) + " puzzle"};
        mysteryCase.puzzles = {{"maze", "Find the way."}};
        mysteryCase.answer = "The parrot.";
        mysteryCase.stars = 3;
        // Both cases give the same collectible, yet the progress lists it once.
        mysteryCase.collectible = "Feather";
        pack.cases.push_back(mysteryCase);
    }
    ProgressController controller(repository);
    for (const MysteryCase& mysteryCase : pack.cases) {
        CaseSession session(mysteryCase, 0, ChallengeLevel::rookie, {"The parrot."}, clock);
        // The puzzle is solved before the scene is searched, so its clue is found first. The
        // stored order is therefore puzzle, scene, the reverse of the order in the case.
        session.solvePuzzle(0, 3);
        // Tapping each hotspot finds the scene's clue and also the bonus, which is why the record
        // below has bonusFound set.
        for (int i = 0; i < static_cast<int>(session.hotspots().size()); ++i) session.tapHotspot(i);
        ASSERT_TRUE(session.accuse("The parrot."));
        controller.recordCase(pack, session);
    }

    const PlayerProgress& progress = controller.value();
    EXPECT_EQ(*progress.clues.find("q-001"),
              (std::vector<std::string>{"q-001 puzzle", "q-001 scene"}));
    // The record keeps the 2 stars that the session earned, not the 3 that the case offers.
    EXPECT_EQ(*progress.cases.find("q-002"),
              (CaseRecord{.bestStars = 2, .timesSolved = 1, .bonusFound = true}));
    EXPECT_EQ(progress.collectibles, std::vector<std::string>{"Feather"});
    EXPECT_EQ(progress.badges, std::vector<std::string>{"quillmoor"});
    EXPECT_EQ(stored(), progress);
}

TEST_F(ProgressControllerTest, AFailedWriteReachesTheCallerAfterTheWatchersSawTheChange) {
    ProgressController controller(repository);
    bool sawFavourite = false;
    auto subscription =
        controller.watch([&] { sawFavourite = controller.value().favourites.contains("q-001"); });
    // Switched on after the controller is made and watched, so the toggle is the first write to
    // fail. The watcher has run by the time the exception arrives, and the favourite stays in
    // memory while the store holds no progress.
    store.failWrites = true;

    EXPECT_THROW(controller.toggleFavourite("q-001"), PreferenceWriteError);
    EXPECT_TRUE(sawFavourite);
    EXPECT_TRUE(controller.value().favourites.contains("q-001"));
    EXPECT_EQ(store.getString("progress_v1"), std::nullopt);
}

TEST_F(ProgressControllerTest, TogglingAFavouriteTwiceRestoresItAtTheEnd) {
    ProgressController controller(repository);
    controller.toggleFavourite("a");
    controller.toggleFavourite("b");
    // The set goes from a, b to b alone. Adding a again puts it behind b; its old place is not
    // remembered.
    controller.toggleFavourite("a");
    EXPECT_EQ(controller.value().favourites, OrderedSet<std::string>{"b"});
    controller.toggleFavourite("a");
    EXPECT_EQ(controller.value().favourites, (OrderedSet<std::string>{"b", "a"}));
}

TEST_F(ProgressControllerTest, EquipReplacesOnlyItsSlot) {
    ProgressController controller(repository);
    controller.equip("hat", "hat_top");
    controller.equip("glass", "glass_gold");
    // The second hat takes the place of the first under the same key, and the glass is left as it
    // was.
    controller.equip("hat", "hat_party");
    const OrderedMap<std::string, std::string> expected = {{"hat", "hat_party"},
                                                           {"glass", "glass_gold"}};
    EXPECT_EQ(controller.value().equipped, expected);
}

TEST_F(ProgressControllerTest, ResettingAPackForgetsItsCasesAndCluesOnly) {
    PlayerProgress progress;
    progress.cases.set("p-001", {.bestStars = 2, .timesSolved = 1});
    progress.cases.set("q-001", {.bestStars = 3, .timesSolved = 1});
    progress.clues.set("p-001", {"A crumb."});
    progress.clues.set("q-001", {"A sock."});
    progress.badges = {"puddle"};
    progress.collectibles = {"Cup"};
    progress.favourites = {"p-001"};
    progress.adaptiveOffset = 1;
    repository.saveProgress(progress);
    ProgressController controller(repository);

    // The id p-002 has no record and no clues, which must do no harm. The favourite p-001 survives
    // although its case is reset, as do the badge, the collectible and the adaptive offset.
    controller.resetPack({"p-001", "p-002"});
    PlayerProgress expected = progress;
    expected.cases.erase("p-001");
    expected.clues.erase("p-001");
    EXPECT_EQ(controller.value(), expected);
    EXPECT_EQ(stored(), expected);
}

TEST_F(ProgressControllerTest, ResetRemovesTheStoredProgressAndKeepsTheSettings) {
    repository.saveSettings(GameSettings{.music = false});
    ProgressController controller(repository);
    controller.setNickname("Mo");
    // The watcher is added after the nickname is set, so the single call counted below belongs to
    // the reset.
    int told = 0;
    auto subscription = controller.watch([&] { ++told; });

    controller.reset();
    EXPECT_EQ(controller.value(), PlayerProgress{});
    EXPECT_EQ(told, 1);
    // The key itself is gone; a default progress is not written in its place. The settings have a
    // key of their own and load unchanged.
    EXPECT_EQ(store.getString("progress_v1"), std::nullopt);
    EXPECT_EQ(repository.loadSettings(), GameSettings{.music = false});
}

TEST_F(ProgressControllerTest, AFailedResetKeepsTheProgress) {
    ProgressController controller(repository);
    controller.setNickname("Mo");
    // Set after the nickname, whose own write would throw otherwise. Unlike a toggled favourite, a
    // reset that cannot reach the store does not change the value in memory.
    store.failWrites = true;
    EXPECT_THROW(controller.reset(), PreferenceWriteError);
    EXPECT_EQ(controller.value().nickname, "Mo");
}

TEST_F(ProgressControllerTest, RestoreStoresABackupsProgressAsItIs) {
    ProgressController controller(repository);
    PlayerProgress restored;
    restored.nickname = "Mo, again!";  // a restored nickname is not filtered again
    controller.restore(restored);
    EXPECT_EQ(stored(), restored);
}

}  // namespace
}  // namespace snoopwick
