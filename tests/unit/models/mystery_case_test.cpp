/*
 * Checks the rules a case file must meet and the values read from it. The refusal tests start from
 * a valid case, break it in one small way and compare the message, reading it both as a JSON
 * document and as text. The remaining tests look at what is accepted: trimmed values, unknown
 * keys, optional suspects and lengths right at their limit. Messages are compared word for word,
 * so a change of wording in the rules has to be made here as well.
 */
#include <gtest/gtest.h>


#include "domain/models/content_format_exception.h"
#include "domain/models/case_text.h"
#include "domain/models/mystery_case.h"
#include "support/case_json.h"
#include "support/content_refusal.h"

namespace snoopwick {
namespace {

using testing::Breakage;
using testing::validCaseJson;

// The parsed case is thrown away, as only the message of the refusal matters here.
std::string refusal(const Json& json) {
    return testing::refusalOf([&] { MysteryCase::fromJson(json, "quillmoor", 1); });
}

// Read from its text, a case file is refused with the same message as from its document.
std::string refusalOfText(const Json& json) {
    // The changed document is written out again, so both ways of reading get the same content. A
    // value such as 3.0 is written with its fraction and so stays different from 3.
    return testing::refusalOf([&] { caseFromText(json.dump(), "case", "quillmoor", 1); });
}

// Runs once for each Breakage, which holds a name for the test listing, a change to make to a
// valid case and the message that must follow.
class CaseRule : public ::testing::TestWithParam<Breakage> {};

TEST_P(CaseRule, RefusesWithItsMessage) {
    // Built anew for each test, so one entry's change can't leak into another and the message can
    // only come from the change just made.
    Json json = validCaseJson();
    GetParam().change(json);
    EXPECT_EQ(refusal(json), GetParam().message);
    EXPECT_EQ(refusalOfText(json), GetParam().message);
}

// Takes the clue number as Json, so entries can also pass what must be refused, such as 0, 1.0 or
// the text "1".
Json suspect(const std::string& answer, const Json& ruledOutBy) {
    return {{"answer", answer}, {"ruledOutBy", ruledOutBy}};
}
// A valid suspect, since the case has two clues. Placed first, it lets an entry break the second
// suspect and show that messages count from 1.
const Json kWind = suspect("The wind blew it away.", 2);

const std::string k81(81, 'a');
// Has 121 characters as written but 119 once trimmed, which is within the limit of 120. Its
// refusal shows that length is measured before the spaces are removed.
const std::string k121 = " " + std::string(119, 'x') + " ";

// Some entries break two rules at once to pin the order of checks: bad stars are reported before a
// missing title, and a missing difficulty before bad suspects. Five puzzles that are plain numbers
// are refused for their count, before anyone looks at what they are. The clue range in the suspect
// messages ends at 2 because the valid case has two clues, so it would change with that case.
// Suspects are compared with the answer and with each other after trimming and without regard to
// capitals, and the later of two equal suspects is the one refused.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, CaseRule,
    ::testing::Values(
        Breakage{"caseIdMissing", [](Json& j) { j.erase("caseId"); }, "\"caseId\" must be a non-empty string"},
        Breakage{"caseIdNumber", [](Json& j) { j["caseId"] = 7; }, "\"caseId\" must be a non-empty string"},
        Breakage{"caseIdBlank", [](Json& j) { j["caseId"] = "   "; }, "\"caseId\" must be a non-empty string"},
        Breakage{"caseIdTooLongBeforePattern", [](Json& j) { j["caseId"] = k81; }, "\"caseId\" is too long"},
        Breakage{"caseIdCapital", [](Json& j) { j["caseId"] = " Crown-1 "; }, "caseId \"Crown-1\" has unsupported characters"},
        Breakage{"caseIdOneCharacter", [](Json& j) { j["caseId"] = "a"; }, "caseId \"a\" has unsupported characters"},
        Breakage{"caseIdLeadingHyphen", [](Json& j) { j["caseId"] = "-ab"; }, "caseId \"-ab\" has unsupported characters"},
        Breakage{"puzzlesEmpty", [](Json& j) { j["puzzles"] = Json::array(); }, "\"puzzles\" must list 1\u20134 puzzles"},
        Breakage{"puzzlesFive", [](Json& j) { j["puzzles"] = Json::array({1, 2, 3, 4, 5}); }, "\"puzzles\" must list 1\u20134 puzzles"},
        Breakage{"puzzlesObject", [](Json& j) { j["puzzles"] = Json::object(); }, "\"puzzles\" must list 1\u20134 puzzles"},
        Breakage{"solutionNotObject", [](Json& j) { j["solution"] = "magpie"; }, "\"solution\" must be an object"},
        Breakage{"rewardMissing", [](Json& j) { j.erase("reward"); }, "\"reward\" must be an object"},
        Breakage{"difficultyArray", [](Json& j) { j["difficulty"] = Json::array(); }, "\"difficulty\" must be an object"},
        Breakage{"starsZero", [](Json& j) { j["reward"]["stars"] = 0; }, "reward.stars must be 1\u20135"},
        Breakage{"starsSix", [](Json& j) { j["reward"]["stars"] = 6; }, "reward.stars must be 1\u20135"},
        Breakage{"starsFraction", [](Json& j) { j["reward"]["stars"] = 3.5; }, "reward.stars must be 1\u20135"},
        Breakage{"starsWholeFraction", [](Json& j) { j["reward"]["stars"] = 3.0; }, "reward.stars must be 1\u20135"},
        Breakage{"starsBeforeTitle", [](Json& j) { j["reward"]["stars"] = 0; j.erase("title"); }, "reward.stars must be 1\u20135"},
        Breakage{"titleCountedBeforeTrimming", [](Json& j) { j["title"] = k121; }, "\"title\" is too long"},
        Breakage{"locationMissing", [](Json& j) { j.erase("location"); }, "\"location\" must be a non-empty string"},
        Breakage{"briefingTooLong", [](Json& j) { j["briefing"] = std::string(601, 'b'); }, "\"briefing\" is too long"},
        Breakage{"cluesOne", [](Json& j) { j["clues"] = Json::array({"only"}); }, "\"clues\" must list 2\u20138 entries"},
        Breakage{"cluesNine", [](Json& j) { j["clues"] = Json(std::vector<std::string>(9, "c")); }, "\"clues\" must list 2\u20138 entries"},
        Breakage{"clueBlank", [](Json& j) { j["clues"][1] = "  "; }, "\"clues\" entries must be non-empty strings"},
        Breakage{"clueNumber", [](Json& j) { j["clues"][0] = 4; }, "\"clues\" entries must be non-empty strings"},
        Breakage{"puzzleString", [](Json& j) { j["puzzles"][0] = "memory"; }, "each puzzle must be an object"},
        Breakage{"puzzleWithoutGoal", [](Json& j) { j["puzzles"][0].erase("goal"); }, "\"goal\" must be a non-empty string"},
        Breakage{"puzzleTypeTooLong", [](Json& j) { j["puzzles"][0]["type"] = std::string(61, 't'); }, "\"type\" is too long"},
        Breakage{"goalTooLong", [](Json& j) { j["puzzles"][0]["goal"] = std::string(301, 'g'); }, "\"goal\" is too long"},
        Breakage{"answerNamedWithoutParent", [](Json& j) { j["solution"].erase("answer"); }, "\"answer\" must be a non-empty string"},
        Breakage{"revealTooLong", [](Json& j) { j["solution"]["reveal"] = std::string(601, 'r'); }, "\"reveal\" is too long"},
        Breakage{"hintsEmpty", [](Json& j) { j["hints"] = Json::array(); }, "\"hints\" must list 1\u20138 entries"},
        Breakage{"hintBlank", [](Json& j) { j["hints"][0] = "\t\n"; }, "\"hints\" entries must be non-empty strings"},
        Breakage{"collectibleTooLong", [](Json& j) { j["reward"]["collectible"] = std::string(121, 'c'); }, "\"collectible\" is too long"},
        Breakage{"narrationMissing", [](Json& j) { j.erase("narration"); }, "\"narration\" must be a non-empty string"},
        Breakage{"rookieMissing", [](Json& j) { j["difficulty"].erase("rookie"); }, "difficulty.rookie must be 1\u20135"},
        Breakage{"detectiveSix", [](Json& j) { j["difficulty"]["detective"] = 6; }, "difficulty.detective must be 1\u20135"},
        Breakage{"superSleuthText", [](Json& j) { j["difficulty"]["superSleuth"] = "3"; }, "difficulty.superSleuth must be 1\u20135"},
        Breakage{"suspectsText", [](Json& j) { j["suspects"] = "the wind"; }, "\"suspects\" must be a list"},
        Breakage{"suspectsNull", [](Json& j) { j["suspects"] = nullptr; }, "\"suspects\" must be a list"},
        Breakage{"suspectsAfterDifficulty", [](Json& j) { j["suspects"] = 1; j["difficulty"].erase("rookie"); }, "difficulty.rookie must be 1\u20135"},
        Breakage{"suspectString", [](Json& j) { j["suspects"] = {kWind, "A dog."}; }, "suspect 2 must be an object"},
        Breakage{"suspectWithoutAnswer", [](Json& j) { j["suspects"] = {{{"ruledOutBy", 1}}}; }, "suspect 1: \"answer\" must be a non-empty string"},
        Breakage{"suspectAnswerBlank", [](Json& j) { j["suspects"] = {suspect(" ", 1)}; }, "suspect 1: \"answer\" must be a non-empty string"},
        Breakage{"suspectAnswerTooLong", [](Json& j) { j["suspects"] = {suspect(" " + std::string(199, 'a') + " ", 1)}; }, "suspect 1: \"answer\" is too long"},
        Breakage{"suspectWithoutClue", [](Json& j) { j["suspects"] = {{{"answer", "A dog."}}}; }, "suspect 1: \"ruledOutBy\" must be a clue number 1\u20132"},
        Breakage{"ruledOutByZero", [](Json& j) { j["suspects"] = {suspect("A dog.", 0)}; }, "suspect 1: \"ruledOutBy\" must be a clue number 1\u20132"},
        Breakage{"ruledOutByPastTheLastClue", [](Json& j) { j["suspects"] = {kWind, suspect("A dog.", 3)}; }, "suspect 2: \"ruledOutBy\" must be a clue number 1\u20132"},
        Breakage{"ruledOutByWholeFraction", [](Json& j) { j["suspects"] = {suspect("A dog.", 1.0)}; }, "suspect 1: \"ruledOutBy\" must be a clue number 1\u20132"},
        Breakage{"ruledOutByText", [](Json& j) { j["suspects"] = {suspect("A dog.", "1")}; }, "suspect 1: \"ruledOutBy\" must be a clue number 1\u20132"},
        Breakage{"suspectIsTheAnswerInOtherCase", [](Json& j) { j["suspects"] = {suspect(" a MAGPIE took it. ", 1)}; }, "suspect 1 is the same as the answer"},
        Breakage{"suspectRepeatsAnotherFolded", [](Json& j) { j["suspects"] = {kWind, suspect("A dog.", 1), suspect("A DOG.", 2)}; }, "suspect 3 is the same as suspect 2"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MysteryCase, ParsesTrimmedValuesAndIgnoresExtraKeys) {
    Json json = validCaseJson();
    // Spaces are not allowed in an id, so this passes only because trimming comes before the check
    // of its characters.
    json["caseId"] = "  missing-crown  ";
    json["title"] = " " + std::string(118, 'x') + " ";  // 120 units as written: at the limit
    json["clues"][0] = "  A feather by the window. ";
    json["surprise"] = {{"anything", true}};
    // Unknown keys are ignored inside a puzzle too, not only at the top level.
    json["puzzles"][0]["extra"] = 1;

    const MysteryCase c = MysteryCase::fromJson(json, "quillmoor", 4);

    EXPECT_EQ(c.caseId, "missing-crown");
    EXPECT_EQ(c.packId, "quillmoor");
    // Pack id and number come from the caller and not from the file.
    EXPECT_EQ(c.number, 4);
    EXPECT_EQ(c.title, std::string(118, 'x'));
    EXPECT_EQ(c.clues.front(), "A feather by the window.");
    EXPECT_EQ(c.puzzles, (std::vector<PuzzleSpec>{{"memory", "Find the pairs."}}));
    EXPECT_EQ(c.answer, "A magpie took it.");
    EXPECT_EQ(c.stars, 3);
    EXPECT_EQ(c.difficultyFor(ChallengeLevel::rookie), 1);
    EXPECT_EQ(c.difficultyFor(ChallengeLevel::superSleuth), 3);
}

// Suspects came after the first packs: a case without them has none, and an entry's unknown keys
// are ignored like any other.
TEST(MysteryCase, ReadsSuspectsWhenGivenAndNoneWhenLeftOut) {
    Json json = validCaseJson();
    EXPECT_EQ(MysteryCase::fromJson(json, "p", 1).suspects, std::vector<CaseSuspect>{});
    // An empty list means the same as leaving the key out, whereas null is refused, as the table
    // above shows.
    json["suspects"] = Json::array();
    EXPECT_EQ(MysteryCase::fromJson(json, "p", 1).suspects, std::vector<CaseSuspect>{});

    // Exactly at the limit for a suspect's answer. The table above has the other side, 199 letters
    // and two spaces, which make 201.
    const std::string longest(200, 'a');
    json["suspects"] = {suspect("  The wind blew it away. ", 2), suspect(longest, 1)};
    json["suspects"][0]["seenBy"] = "Mister Finch";
    const MysteryCase c = MysteryCase::fromJson(json, "p", 1);
    EXPECT_EQ(c.suspects, (std::vector<CaseSuspect>{{"The wind blew it away.", 2}, {longest, 1}}));
    // Clue numbers in the file start at 1 and positions in the list at 0, so clue 2 is at index 1.
    EXPECT_EQ(c.suspects[0].clueIndex(), 1);
    // The same case read from its text must be equal in every compared value, suspects included.
    EXPECT_EQ(caseFromText(json.dump(), "case", "p", 1), c);
}

TEST(MysteryCase, CountsLengthsInUtf16CodeUnits) {
    Json json = validCaseJson();
    std::string emoji;
    for (int i = 0; i < 60; ++i) emoji += "\U0001F50D";  // 60 magnifying glasses: 120 code units
    // Each glass is one character, two UTF-16 units and four UTF-8 bytes. The title is therefore
    // 240 bytes long, and counting bytes against the limit of 120 would wrongly refuse it.
    json["title"] = emoji;
    EXPECT_EQ(MysteryCase::fromJson(json, "p", 1).title, emoji);
    // Now 61 characters but 121 units, so counting characters would wrongly accept it.
    json["title"] = emoji + "x";
    EXPECT_EQ(refusal(json), "\"title\" is too long");
}

TEST(ContentFormatException, PrintsWithItsName) {
    // what() puts the type's name before the message, while the refusal tests above compare the
    // message alone. It returns a C string, so the text is compared with EXPECT_STREQ; EXPECT_EQ
    // would compare addresses.
    EXPECT_STREQ(ContentFormatException("reward.stars must be 1\u20135").what(),
                 "ContentFormatException: reward.stars must be 1\u20135");
}

}  // namespace
}  // namespace snoopwick
