/*
 * Checks that level names are matched exactly, including capitals, that any other name tried gives
 * rookie instead of an error, and that a level gives back its own name.
 */
#include <gtest/gtest.h>

#include "domain/models/challenge_level.h"

namespace snoopwick {

TEST(ChallengeLevel, ReadsExactNamesAndFallsBackToRookie) {
    EXPECT_EQ(challengeLevelFromName("detective"), ChallengeLevel::detective);
    EXPECT_EQ(challengeLevelFromName("superSleuth"), ChallengeLevel::superSleuth);
    EXPECT_EQ(challengeLevelFromName("supersleuth"), ChallengeLevel::rookie);
    EXPECT_EQ(challengeLevelFromName(""), ChallengeLevel::rookie);
    EXPECT_EQ(nameOf(ChallengeLevel::superSleuth), "superSleuth");
}

}  // namespace snoopwick
