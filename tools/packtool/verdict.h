#pragma once
// How the pack tool reports the game's verdict on a pack.

#include <string>

#include "data/packs/pack_validation_exception.h"
#include "data/packs/validated_pack.h"

namespace snoopwick::packtool {

// "Space Capers 1.2.0, 3 cases"
std::string summaryOf(const ValidatedPack& pack);

// "missingFile: This pack is missing files it needs. (checksums.json)"
std::string describe(const PackValidationException& rejection);

}  // namespace snoopwick::packtool
