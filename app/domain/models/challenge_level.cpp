/*
 * Turns challenge levels into names and labels, and names back into levels. Reading a name
 * compares it with what nameOf returns, so both directions stay in step.
 */
#include "domain/models/challenge_level.h"

namespace snoopwick {

std::string_view nameOf(ChallengeLevel level) {
    switch (level) {
        case ChallengeLevel::rookie: return "rookie";
        case ChallengeLevel::detective: return "detective";
        case ChallengeLevel::superSleuth: return "superSleuth";
    }
    // Reached only when the value is none of the enumerators, as after a cast from a bad number.
    return "rookie";
}

std::string_view labelOf(ChallengeLevel level) {
    switch (level) {
        case ChallengeLevel::rookie: return "Rookie";
        case ChallengeLevel::detective: return "Detective";
        case ChallengeLevel::superSleuth: return "Super Sleuth";
    }
    return "Rookie";
}

std::string_view agesOf(ChallengeLevel level) {
    switch (level) {
        case ChallengeLevel::rookie: return "6\u20137";
        case ChallengeLevel::detective: return "8\u20139";
        case ChallengeLevel::superSleuth: return "9\u201310";
    }
    return "6\u20137";
}

// Letter case counts: "superSleuth" is found, but "Super Sleuth" matches nothing and reads as
// rookie.
ChallengeLevel challengeLevelFromName(std::string_view name) {
    for (ChallengeLevel level : kChallengeLevels) {
        if (nameOf(level) == name) return level;
    }
    return ChallengeLevel::rookie;
}

}  // namespace snoopwick
