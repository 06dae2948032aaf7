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

// How the parent area shows a level: "Super Sleuth", and its age hint "9–10" (en dash).
std::string_view labelOf(ChallengeLevel level);
std::string_view agesOf(ChallengeLevel level);

// The level whose name equals `name` exactly; any other text reads as rookie.
ChallengeLevel challengeLevelFromName(std::string_view name);

}  // namespace snoopwick
