#include "domain/models/challenge_level.h"

namespace snoopwick {

std::string_view nameOf(ChallengeLevel level) {
    switch (level) {
        case ChallengeLevel::rookie: return "rookie";
        case ChallengeLevel::detective: return "detective";
        case ChallengeLevel::superSleuth: return "superSleuth";
    }
    return "rookie";
}

ChallengeLevel challengeLevelFromName(std::string_view name) {
    for (ChallengeLevel level : kChallengeLevels) {
        if (nameOf(level) == name) return level;
    }
    return ChallengeLevel::rookie;
}

}  // namespace snoopwick
