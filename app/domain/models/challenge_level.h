#pragma once

#include <array>
#include <string>
#include <string_view>

namespace snoopwick {

// The player's chosen challenge; a case gives a base difficulty for each level.
enum class ChallengeLevel { rookie, detective, superSleuth };

inline constexpr std::array<ChallengeLevel, 3> kChallengeLevels = {
    ChallengeLevel::rookie, ChallengeLevel::detective, ChallengeLevel::superSleuth};

std::string_view nameOf(ChallengeLevel level);

// The level whose name equals `name` exactly; any other text reads as rookie.
ChallengeLevel challengeLevelFromName(std::string_view name);

}  // namespace snoopwick
