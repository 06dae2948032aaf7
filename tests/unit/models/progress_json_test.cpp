/*
 * Checks how stored player progress is read, repaired and written back. Most reading cases go
 * through readBack, which parses a text, reads it into a PlayerProgress and writes it out again,
 * so that one member of the result can be compared. The tables cover the move from the older
 * `completed` map to `cases` and the clamping or dropping of odd values; separate tests cover text
 * that must be refused, the exact written form and the values derived from the cases.
 */
#include <gtest/gtest.h>

#include "domain/models/progress_json.h"
#include "domain/models/unreadable_data_exception.h"
#include "support/progress_printers.h"

namespace snoopwick {
namespace {

// Runs both directions, so an expected value in the tables is the repaired form as write gives it,
// not the state in memory.
Json readBack(std::string_view text) {
    return ProgressJson::write(ProgressJson::read(Json::parse(text)));
}

struct MemberCase {
    const char* stored;  // the stored progress text
    const char* member;  // a member of the progress as written back
    const char* expected;
};

// Each row looks at one member only; what the other members of the same text become is not
// checked.
class ProgressReading : public ::testing::TestWithParam<MemberCase> {};

TEST_P(ProgressReading, ReadsTolerantly) {
    const MemberCase& row = GetParam();
    // Both sides are compared as parsed JSON, so the layout of the expected text does not matter.
    EXPECT_EQ(readBack(row.stored)[row.member], Json::parse(row.expected)) << row.stored;
}

// A text without a schema counts as schema 1. There each entry of `completed` becomes a case
// solved once, its number being the stars: 2.9 is cut to 2, 8 is held to 5 and null gives 0. The
// bonus is never taken as found.
INSTANTIATE_TEST_SUITE_P(
    Migration, ProgressReading,
    ::testing::Values(MemberCase{R"({"completed":{"c1":3}})", "cases",
                                 R"({"c1":{"bestStars":3,"timesSolved":1,"bonusFound":false}})"},
                      MemberCase{R"({"schema":1,"completed":{"a":null,"b":2.9,"c":8}})", "cases",
                                 R"({"a":{"bestStars":0,"timesSolved":1,"bonusFound":false},
                       "b":{"bestStars":2,"timesSolved":1,"bonusFound":false},
                       "c":{"bestStars":5,"timesSolved":1,"bonusFound":false}})"},
                      // A fractional schema below 2 is still schema 1.
                      MemberCase{R"({"schema":1.9,"completed":{"c1":1}})", "cases",
                                 R"({"c1":{"bestStars":1,"timesSolved":1,"bonusFound":false}})"},
                      // A `completed` that is not an object is dropped; the cases stay.
                      MemberCase{
                          R"({"completed":[1],"cases":{"k":{"bestStars":2,"timesSolved":4}}})",
                          "cases", R"({"k":{"bestStars":2,"timesSolved":4,"bonusFound":false}})"},
                      // Schema 2 and later are not migrated: `completed` is an unknown member then.
                      MemberCase{R"({"schema":2,"completed":{"c1":"x"}})", "cases", "{}"},
                      MemberCase{R"({"schema":7,"completed":{"c1":3}})", "cases", "{}"}));

// Fractions are cut towards zero and then held to a range: bestStars 0 to 5, timesSolved at most
// 1048576, cleanStreak 0 to 100, adaptiveOffset -1 to 1. So -0.9 gives 0, and 1e300 must give 1
// although no int can hold it. The puzzleStats counts are cut but not clamped, as the -2 shows.
// Null counts as 0, bonusFound is true only for a JSON true, entries of the wrong type are
// dropped, and favourites lose their duplicates and come out sorted.
INSTANTIATE_TEST_SUITE_P(
    NumbersAndTypes, ProgressReading,
    ::testing::Values(
        MemberCase{R"({"cases":{"a":{"bestStars":9,"timesSolved":2.7,"bonusFound":true},
                               "b":{"bestStars":-2,"timesSolved":5000000,"bonusFound":"true"},
                               "c":{"bestStars":null},"d":7,"e":[1]}})",
                   "cases",
                   R"({"a":{"bestStars":5,"timesSolved":2,"bonusFound":true},
                       "b":{"bestStars":0,"timesSolved":1048576,"bonusFound":false},
                       "c":{"bestStars":0,"timesSolved":0,"bonusFound":false}})"},
        MemberCase{R"({"cleanStreak":250})", "cleanStreak", "100"},
        MemberCase{R"({"cleanStreak":-3.5})", "cleanStreak", "0"},
        MemberCase{R"({"adaptiveOffset":-4})", "adaptiveOffset", "-1"},
        MemberCase{R"({"adaptiveOffset":-0.9})", "adaptiveOffset", "0"},
        MemberCase{R"({"adaptiveOffset":1e300})", "adaptiveOffset", "1"},
        MemberCase{R"({"adaptiveOffset":null})", "adaptiveOffset", "0"},
        MemberCase{R"({"nickname":42})", "nickname", R"("")"},
        MemberCase{R"({"nickname":"abcdefghijklmnopqrstuvwxy"})", "nickname",
                   R"("abcdefghijklmnopqrst")"},
        // 19 letters and a character of two code units: it cannot be cut in half, so it goes.
        MemberCase{R"({"nickname":"abcdefghijklmnopqrs\ud801\udc00"})", "nickname",
                   R"("abcdefghijklmnopqrs")"},
        MemberCase{R"({"clues":{"a":["x",1,"y"],"b":"x"}})", "clues", R"({"a":["x","y"],"b":[]})"},
        MemberCase{R"({"collectibles":["cup",null,"key"],"badges":"quillmoor"})", "collectibles",
                   R"(["cup","key"])"},
        MemberCase{R"({"badges":{"a":1}})", "badges", "[]"},
        MemberCase{R"({"puzzleStats":{"memory":{"solved":4.5,"clean":-2},"maze":3}})",
                   "puzzleStats", R"({"memory":{"solved":4,"clean":-2}})"},
        MemberCase{R"({"favourites":["b",3,"a","b"]})", "favourites", R"(["a","b"])"},
        MemberCase{R"({"equipped":{"hat":"hat_top","glass":5}})", "equipped",
                   R"({"hat":"hat_top"})"}));

// Null is tolerated as a number, but a text, boolean, list or object in its place makes the whole
// progress unreadable, even deep inside a map. The last two texts fail because the top level is
// not an object.
TEST(ProgressJson, NumberMembersHoldingAnythingButANumberMakeTheTextUnreadable) {
    for (const char* stored : {
             R"({"adaptiveOffset":"1"})",
             R"({"schema":"2"})",
             R"({"cleanStreak":{}})",
             R"({"cases":{"a":{"bestStars":true}}})",
             R"({"cases":{"a":{"timesSolved":"1"}}})",
             R"({"puzzleStats":{"maze":{"solved":[]}}})",
             R"({"puzzleStats":{"maze":{"clean":"0"}}})",
             R"({"completed":{"c1":"3"}})",
             R"([])",
             R"("progress")",
         }) {
        EXPECT_THROW(ProgressJson::read(Json::parse(stored)), UnreadableDataException) << stored;
    }
}

TEST(ProgressJson, WritesMembersInOrderMapsInInsertionOrderAndFavouritesByCodeUnit) {
    PlayerProgress progress;
    progress.nickname = "Zoë";
    // The keys go in against alphabetical order, so a map that sorted them would show up in the
    // written text.
    progress.cases.set("z-case", {.bestStars = 2, .timesSolved = 1, .bonusFound = false});
    progress.cases.set("a-case", {.bestStars = 3, .timesSolved = 2, .bonusFound = true});
    progress.clues.set("z-case", {"A crumb.", "A sock."});
    progress.collectibles = {"Golden key", "Blue cup"};
    progress.badges = {"quillmoor"};
    progress.puzzleStats.set("word", {.solved = 2, .clean = 1});
    progress.puzzleStats.set("memory", {.solved = 1, .clean = 0});
    // U+FF21 sorts after U+1F600 by UTF-16 code unit (0xFF21 > 0xD83D) but before it in UTF-8.
    progress.favourites = {"\uFF21", "b", "\U0001F600", "a"};
    progress.equipped.set("sticker", "sticker_park");
    progress.equipped.set("hat", "hat_top");
    progress.adaptiveOffset = -1;
    progress.cleanStreak = 2;

    // Compared as text rather than as JSON, because the order of members, the missing spaces and
    // the unescaped non-ASCII letters are all part of the check.
    const std::string written = encodeJson(ProgressJson::write(progress));
    EXPECT_EQ(written,
              R"({"schema":2,"nickname":"Zoë",)"
              R"("cases":{"z-case":{"bestStars":2,"timesSolved":1,"bonusFound":false},)"
              R"("a-case":{"bestStars":3,"timesSolved":2,"bonusFound":true}},)"
              R"("clues":{"z-case":["A crumb.","A sock."]},)"
              R"("collectibles":["Golden key","Blue cup"],"badges":["quillmoor"],)"
              R"("puzzleStats":{"word":{"solved":2,"clean":1},"memory":{"solved":1,"clean":0}},)"
              R"("favourites":["a","b","😀","Ａ"],)"
              R"("equipped":{"sticker":"sticker_park","hat":"hat_top"},)"
              R"("adaptiveOffset":-1,"cleanStreak":2})");

    PlayerProgress expected = progress;
    expected.favourites = {"a", "b", "\U0001F600", "\uFF21"};  // read back in the written order
    EXPECT_EQ(ProgressJson::read(Json::parse(written)), expected);
}

// Empty members are written out, not left away, and the schema number is written even for a new
// player.
TEST(ProgressJson, EmptyProgressWritesEmptyMembers) {
    EXPECT_EQ(
        encodeJson(ProgressJson::write(PlayerProgress{})),
        R"({"schema":2,"nickname":"","cases":{},"clues":{},"collectibles":[],"badges":[],)"
        R"("puzzleStats":{},"favourites":[],"equipped":{},"adaptiveOffset":0,"cleanStreak":0})");
}

TEST(PlayerProgress, DerivedValuesCountSolvedCasesAndStars) {
    PlayerProgress progress;
    progress.cases.set("a", {.bestStars = 1, .timesSolved = 1});
    // Solved three times without a star: timesSolved alone decides whether a case is solved.
    progress.cases.set("b", {.bestStars = 0, .timesSolved = 3});
    // The reverse, stars without a solve, does not count as solved.
    progress.cases.set("never", {.bestStars = 2, .timesSolved = 0});
    EXPECT_TRUE(progress.isSolved("a"));
    EXPECT_FALSE(progress.isSolved("never"));
    EXPECT_FALSE(progress.isSolved("unknown"));
    EXPECT_EQ(progress.solvedCount(), 2);
    // Stars are summed over all cases, solved or not: 1 + 0 + 2 = 3.
    EXPECT_EQ(progress.totalStars(), 3);
    // Only "a" and "b" are solved so far, one short of the number that unlocks random mode.
    EXPECT_FALSE(progress.randomModeUnlocked());

    progress.cases.set("c", {.bestStars = 0, .timesSolved = 1});
    EXPECT_TRUE(progress.randomModeUnlocked());  // the third solve, whatever the stars
}

}  // namespace
}  // namespace snoopwick
