/*
 * Fixes the points by which speech voices are ranked, then the choice made from them. A table
 * feeds voice descriptions, which are sets of text keys and values, to the scoring function one at
 * a time. The later tests pass whole lists to pick, which returns the best voice or nothing.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "services/voice_picker.h"

namespace snoopwick {
namespace {

// One row of the score table. A description may leave out keys, and a missing locale counts as not
// English. The label appears in test listings and failure messages.
struct ScoreCase {
    const char* what;
    VoiceDescription voice;
    int expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ScoreCase& score, std::ostream* out) {
    *out << score.what;
}

// Has no state of its own and only ties the parameter type to the suite name.
class VoicePickerScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(VoicePickerScore, Scores) {
    EXPECT_EQ(VoicePicker::score(GetParam().voice), GetParam().expected) << GetParam().what;
}

// An offline English voice with no bonus scores 100, as en-IN shows. The rows add 30 for en-US, 50
// for natural or neural, 15 for a known name, 10 for the -local suffix and 40 for very high
// quality, so the best voice reaches 100 + 30 + 50 + 15 + 10 + 40 = 245. A network voice loses 60
// and a compact or espeak one loses 40, once each. A voice that is not English or not installed
// gets -1000 whatever else it offers.
INSTANTIATE_TEST_SUITE_P(
    Table, VoicePickerScore,
    ::testing::Values(
        ScoreCase{"plain offline en-US voice", {{"locale", "en-US"}, {"name", "slt"}}, 130},
        ScoreCase{"en-GB of normal quality",
                  {{"locale", "en-GB"}, {"name", "Hazel"}, {"quality", "Normal"}},
                  134},
        ScoreCase{"network and natural in the name",
                  {{"locale", "en-US"}, {"name", "Microsoft Guy Online (Natural) network"}},
                  120},
        ScoreCase{"network_required is exactly 1",
                  {{"locale", "en-US"}, {"name", "x"}, {"network_required", "1"}},
                  70},
        ScoreCase{"network_required other than 1 is offline",
                  {{"locale", "en-US"}, {"name", "x"}, {"network_required", "true"}},
                  130},
        ScoreCase{"locale with underscore", {{"locale", "en_US"}, {"name", "kal"}}, 130},
        ScoreCase{"locale cut to five characters", {{"locale", "en-US-x-sfg"}, {"name", "x"}}, 130},
        ScoreCase{"upper-case locale", {{"locale", "EN_CA"}, {"name", "x"}}, 128},
        ScoreCase{"en-AU of very high quality",
                  {{"locale", "en-AU"}, {"name", "x"}, {"quality", "very high"}},
                  160},
        ScoreCase{
            "en-IE high quality", {{"locale", "en-IE"}, {"name", "x"}, {"quality", "high"}}, 143},
        ScoreCase{"en-NZ", {{"locale", "en-nz"}, {"name", "x"}}, 118},
        ScoreCase{"other English locale weighs 0", {{"locale", "en-IN"}, {"name", "x"}}, 100},
        ScoreCase{"bare en", {{"locale", "en"}, {"name", "x"}}, 100},
        ScoreCase{"not English", {{"locale", "fr-FR"}, {"name", "Aria"}}, -1000},
        ScoreCase{"no locale at all", {{"name", "Aria"}}, -1000},
        ScoreCase{"not installed",
                  {{"locale", "en-US"}, {"name", "Jenny Natural"}, {"features", "NotInstalled"}},
                  -1000},
        ScoreCase{"natural and neural count once",
                  {{"locale", "en-US"}, {"name", "natural neural"}},
                  180},
        ScoreCase{"known name anywhere, once", {{"locale", "en-US"}, {"name", "AvaEmma"}}, 145},
        ScoreCase{"-local suffix", {{"locale", "en-US"}, {"name", "voice-local"}}, 140},
        ScoreCase{
            "compact and espeak count once", {{"locale", "en-US"}, {"name", "espeak compact"}}, 90},
        ScoreCase{"the best possible voice",
                  {{"locale", "en-US"}, {"name", "Aria Natural-local"}, {"quality", "very high"}},
                  245},
        ScoreCase{"unknown quality weighs 0",
                  {{"locale", "en-US"}, {"name", "x"}, {"quality", "ultra"}},
                  130}));

TEST(VoicePicker, PicksNothingWithoutAVoiceAboveZero) {
    EXPECT_EQ(VoicePicker::pick({}), std::nullopt);
    // Both voices score -1000. The least bad of them must not be returned, so a caller can keep
    // the engine's default voice.
    EXPECT_EQ(VoicePicker::pick({{{"locale", "fr-FR"}, {"name", "Amelie"}},
                                 {{"locale", "de-DE"}, {"name", "Anna"}}}),
              std::nullopt);
}

TEST(VoicePicker, PicksTheHighestScoreAndTheEarlierVoiceOnATie) {
    const VoiceDescription us{{"locale", "en-US"}, {"name", "plain"}};
    const VoiceDescription gb{{"locale", "en-GB"}, {"name", "plain"}, {"quality", "normal"}};
    const VoiceDescription notInstalled{{"locale", "en-US"},
                                        {"name", "Aria Natural"},
                                        {"quality", "very high"},
                                        {"features", "notInstalled"}};
    // The en-GB voice wins with 134 against 130. The third would reach 235 if its features did not
    // rule it out, and they are spelled notInstalled here but NotInstalled in the table, so that
    // capital must not matter.
    EXPECT_EQ(VoicePicker::pick({us, notInstalled, gb}), gb);

    // Both score 130, since en_US counts the same as en-US, so only their place in the list
    // decides.
    const VoiceDescription firstOfTwo{{"locale", "en-US"}, {"name", "slt"}};
    const VoiceDescription secondOfTwo{{"locale", "en_US"}, {"name", "kal"}};
    EXPECT_EQ(VoicePicker::pick({firstOfTwo, secondOfTwo}), firstOfTwo);
}

}  // namespace
}  // namespace snoopwick
