/*
 * Checks how player progress and settings travel between memory, the preference store and backup
 * text. ProgressRepository works on an in-memory store and a fixed clock, so the tests can compare
 * raw stored text and exact time stamps. Unreadable progress is copied to a second key before a
 * save may replace it, while unreadable settings just give the defaults. Backups are made and
 * parsed without touching the store, so keeping a restored backup takes separate saves.
 */
#include <gtest/gtest.h>

#include "data/backup_format_exception.h"
#include "data/progress_repository.h"
#include "domain/models/unreadable_data_exception.h"
#include "support/fixed_clock.h"
#include "support/in_memory_preference_store.h"
#include "support/progress_printers.h"

namespace snoopwick {
namespace {

using namespace std::chrono;

// store and clock come before repository because it is constructed from them.
class ProgressRepositoryTest : public ::testing::Test {
protected:
    testing::InMemoryPreferenceStore store;
    testing::FixedClock clock;
    ProgressRepository repository{store, clock};

    // The values differ from the defaults, so a load that fell back to an empty PlayerProgress
    // could not pass for a successful round trip.
    static PlayerProgress someProgress() {
        PlayerProgress progress;
        progress.nickname = "Mo";
        progress.cases.set("q-001", {.bestStars = 2, .timesSolved = 1});
        return progress;
    }
};

TEST_F(ProgressRepositoryTest, SavesAndLoadsProgressAndSettings) {
    // An empty store is not an error: both loads give default values.
    EXPECT_EQ(repository.loadProgress(), PlayerProgress{});
    EXPECT_EQ(repository.loadSettings(), GameSettings{});

    const GameSettings settings{.level = ChallengeLevel::detective, .sounds = false};
    repository.saveProgress(someProgress());
    repository.saveSettings(settings);
    EXPECT_EQ(repository.loadProgress(), someProgress());
    EXPECT_EQ(repository.loadSettings(), settings);
    // The stored text is pinned exactly. The level is saved by name, not by number, and fields
    // that still have their default value are written too.
    EXPECT_EQ(store.getString("settings_v1"),
              R"({"level":"detective","narration":true,"captions":true,"sounds":false,)"
              R"("music":true,"reduceMotion":false})");
}

TEST_F(ProgressRepositoryTest, SetsAsideUnreadableProgressUntilTheNextSave) {
    // Counting the outer object this nests 101 levels deep. The brackets balance, so it is not
    // broken syntax that gets it refused.
    const std::string tooDeep = R"({"cases": )" + std::string(100, '[') + std::string(100, ']') + "}";
    // The rows fail in different ways: broken syntax, an array at the top, text where a number
    // belongs, a number beyond the range of a double, deep nesting, and a byte that is not valid
    // UTF-8.
    for (const std::string& unreadable :
         {std::string("{not json"), std::string("[1,2]"), std::string(R"({"adaptiveOffset":"1"})"),
          std::string(R"({"adaptiveOffset":1e999})"), tooDeep, std::string("\xff")}) {
        store.setString("progress_v1", unreadable);
        EXPECT_EQ(repository.loadProgress(), PlayerProgress{}) << unreadable;
        // The copy is byte for byte what was stored, and each round replaces the copy of the round
        // before.
        EXPECT_EQ(store.getString("progress_v1_corrupt"), unreadable);
        EXPECT_EQ(store.getString("progress_v1"), unreadable);  // untouched until a save
    }
    repository.saveProgress(someProgress());
    EXPECT_EQ(repository.loadProgress(), someProgress());
    // The last round left this copy, and the save that followed did not disturb it.
    EXPECT_EQ(store.getString("progress_v1_corrupt"), "\xff");
}

TEST_F(ProgressRepositoryTest, UnreadableProgressIsNeverOverwrittenBeforeItsCopyIsStored) {
    store.setString("progress_v1", R"({"cleanStreak":"lost?"})");
    // With writes failing, the load cannot set the old text aside.
    store.failWrites = true;
    EXPECT_EQ(repository.loadProgress(), PlayerProgress{});  // the failed copy stays quiet here

    // Saving and resetting both report the failure instead of giving up the only copy of the old
    // text.
    EXPECT_THROW(repository.saveProgress(someProgress()), PreferenceWriteError);
    EXPECT_THROW(repository.resetProgress(), PreferenceWriteError);

    store.failWrites = false;
    // The first save that can write stores the set-aside copy as well as the new progress, so the
    // old text survives even though the load could not copy it.
    repository.saveProgress(someProgress());
    EXPECT_EQ(store.getString("progress_v1_corrupt"), R"({"cleanStreak":"lost?"})");
    EXPECT_EQ(repository.loadProgress(), someProgress());
}

TEST_F(ProgressRepositoryTest, UnreadableSettingsGiveTheDefaultsAndWriteNothing) {
    // The last row mixes a bad level with a valid music value. The result is still the full
    // defaults, so settings are not taken over field by field from unreadable text.
    for (const char* unreadable : {"nope", "true", R"({"level":1,"music":false})"}) {
        store.setString("settings_v1", unreadable);
        EXPECT_EQ(repository.loadSettings(), GameSettings{}) << unreadable;
        EXPECT_EQ(store.getString("settings_v1"), unreadable);
    }
    EXPECT_EQ(store.getString("progress_v1_corrupt"), std::nullopt);
}

TEST_F(ProgressRepositoryTest, ResetRemovesOnlyTheProgress) {
    repository.saveProgress(someProgress());
    repository.saveSettings(GameSettings{.music = false});
    repository.setOnboarded();
    // An earlier set-aside copy is not part of the current progress, so a reset must leave it in
    // place.
    store.setString("progress_v1_corrupt", "old");

    repository.resetProgress();
    EXPECT_EQ(store.getString("progress_v1"), std::nullopt);
    EXPECT_EQ(repository.loadSettings(), GameSettings{.music = false});
    EXPECT_TRUE(repository.onboarded());
    EXPECT_EQ(store.getString("progress_v1_corrupt"), "old");
}

TEST_F(ProgressRepositoryTest, OnboardedIsFalseUntilSet) {
    EXPECT_FALSE(repository.onboarded());
    repository.setOnboarded();
    // The flag is stored as a boolean under its own key, which is why resetting the progress does
    // not clear it.
    EXPECT_EQ(store.getBool("onboarded"), true);
}

TEST_F(ProgressRepositoryTest, ExportsTheBackupTextWithTwoSpaceIndentation) {
    // One-digit months, days and times and 80 milliseconds show the zero padding: 03, 04, 09:05:07
    // and .080.
    clock.set(sys_days{2026y / March / 4} + 9h + 5min + 7s + 80ms);
    PlayerProgress progress;
    progress.cases.set("q-001", {.bestStars = 3, .timesSolved = 1, .bonusFound = true});
    progress.favourites = {"q-001"};

    // The comparison covers the whole text, including key order, indentation and the lack of a
    // final newline. Empty lists and maps are written out, not left away.
    EXPECT_EQ(repository.exportBackup(progress, GameSettings{}), R"({
  "kind": "snoopwick-backup",
  "exportedAt": "2026-03-04T09:05:07.080Z",
  "progress": {
    "schema": 2,
    "nickname": "",
    "cases": {
      "q-001": {
        "bestStars": 3,
        "timesSolved": 1,
        "bonusFound": true
      }
    },
    "clues": {},
    "collectibles": [],
    "badges": [],
    "puzzleStats": {},
    "favourites": [
      "q-001"
    ],
    "equipped": {},
    "adaptiveOffset": 0,
    "cleanStreak": 0
  },
  "settings": {
    "level": "rookie",
    "narration": true,
    "captions": true,
    "sounds": true,
    "music": true,
    "reduceMotion": false
  }
})");
}

TEST_F(ProgressRepositoryTest, StampsMicrosecondsOnlyWhenThereAreSome) {
    // Sets the clock, exports empty data and reads the stamp back, so each row checks only the
    // time format.
    const auto stampOf = [&](Clock::TimePoint at) {
        clock.set(at);
        return Json::parse(repository.exportBackup({}, {}))["exportedAt"].get<std::string>();
    };
    const auto midnight = sys_days{2027y / January / 1};
    EXPECT_EQ(stampOf(midnight), "2027-01-01T00:00:00.000Z");
    EXPECT_EQ(stampOf(midnight + 23h + 59min + 59s + 999999us), "2027-01-01T23:59:59.999999Z");
    // 1 ms, 20 µs and 900 ns give .001020: six digits because there are microseconds, and the 900
    // ns are cut off, not rounded up to .001021.
    EXPECT_EQ(stampOf(midnight + 1ms + 20us + 900ns), "2027-01-01T00:00:00.001020Z");
}

TEST_F(ProgressRepositoryTest, BackupRoundTripsWithoutStoringAnything) {
    const GameSettings settings{.level = ChallengeLevel::superSleuth, .captions = false};
    const BackupContents restored =
        ProgressRepository::parseBackup(repository.exportBackup(someProgress(), settings));
    EXPECT_EQ(restored.progress, someProgress());
    EXPECT_EQ(restored.settings, settings);
    // Exporting and parsing leave the store as it was, so looking into a backup cannot overwrite
    // the player's progress.
    EXPECT_EQ(store.getString("progress_v1"), std::nullopt);
}

TEST(ProgressBackup, RefusesWhatIsNotOneOfOurBackups) {
    // The rows show what is required: a JSON object, a kind with the exact spelling and case, and
    // a progress entry that is itself an object.
    for (const char* text : {
             "",
             "not json",
             "[]",
             R"("snoopwick-backup")",
             R"({"kind":"Snoopwick-Backup","progress":{}})",
             R"({"kind":"snoopwick-backup"})",
             R"({"kind":"snoopwick-backup","progress":[]})",
             R"({"progress":{}})",
         }) {
        // A try block is used because the message is checked as well as the type. It is the same
        // for each row, whatever the cause.
        try {
            ProgressRepository::parseBackup(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const BackupFormatException& error) {
            EXPECT_STREQ(error.what(), "This file is not a Snoopwick backup.");
        }
    }
}

TEST(ProgressBackup, ReadsOldProgressAndFallsBackToDefaultSettings) {
    // Older progress kept a star count per case under "completed"; the 2 becomes bestStars.
    // Settings that are not an object give the defaults and do not spoil the progress.
    const auto restored = ProgressRepository::parseBackup(
        R"({"kind":"snoopwick-backup","progress":{"completed":{"q-001":2}},"settings":"loud"})");
    EXPECT_EQ(restored.progress.cases.find("q-001")->bestStars, 2);
    EXPECT_EQ(restored.settings, GameSettings{});

    // A settings object with a bad field is treated the same way as settings of the wrong type.
    EXPECT_EQ(ProgressRepository::parseBackup(
                  R"({"kind":"snoopwick-backup","progress":{},"settings":{"level":5}})")
                  .settings,
              GameSettings{});
}

TEST(ProgressBackup, UnreadableProgressInsideABackupIsItsOwnError) {
    // The wrapper is right and only the progress in it cannot be read, so a different type is
    // thrown from the one for foreign files. Unlike loadProgress, parsing a backup does not fall
    // back to empty progress.
    EXPECT_THROW(ProgressRepository::parseBackup(
                     R"({"kind":"snoopwick-backup","progress":{"adaptiveOffset":"x"}})"),
                 UnreadableDataException);
}

}  // namespace
}  // namespace snoopwick
