/*
 * Checks that game settings are written in a fixed member order, survive a round trip and are read
 * tolerantly, apart from a level that is not a text.
 */
#include <gtest/gtest.h>

#include "domain/models/settings.h"
#include "domain/models/unreadable_data_exception.h"
#include "support/progress_printers.h"

namespace snoopwick {
namespace {

TEST(GameSettings, WritesEveryMemberInOrder) {
    const GameSettings settings{
        .level = ChallengeLevel::superSleuth, .music = false, .reduceMotion = true};
    EXPECT_EQ(encodeJson(settings.toJson()),
              R"({"level":"superSleuth","narration":true,"captions":true,"sounds":true,)"
              R"("music":false,"reduceMotion":true})");
    EXPECT_EQ(GameSettings::fromJson(settings.toJson()), settings);
}

TEST(GameSettings, SwitchesStayOnUnlessExactlyFalseAndMotionIsReducedOnlyWhenExactlyTrue) {
    // An empty object must give the same values as a default GameSettings, so the two sets of
    // defaults have to agree.
    EXPECT_EQ(GameSettings::fromJson(Json::object()), GameSettings{});
    // Only narration holds a real false. 0, null and "no" leave their switches on, and a
    // reduceMotion of 1 is not true, so it stays off.
    const GameSettings read = GameSettings::fromJson(Json::parse(
        R"({"level":"detective","narration":false,"captions":0,"sounds":null,"music":"no",)"
        R"("reduceMotion":1})"));
    EXPECT_EQ(read, (GameSettings{.level = ChallengeLevel::detective, .narration = false}));
    EXPECT_TRUE(GameSettings::fromJson(Json::parse(R"({"reduceMotion":true})")).reduceMotion);
}

TEST(GameSettings, UnknownLevelIsRookieAndALevelThatIsNoTextIsUnreadable) {
    // Level names are matched by case, so "Detective" is unknown and falls back to rookie.
    EXPECT_EQ(GameSettings::fromJson(Json::parse(R"({"level":"Detective"})")).level,
              ChallengeLevel::rookie);
    EXPECT_THROW(GameSettings::fromJson(Json::parse(R"({"level":2})")), UnreadableDataException);
}

}  // namespace
}  // namespace snoopwick
