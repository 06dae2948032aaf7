#pragma once
// Lets GoogleTest print progress and settings as their JSON when an expectation fails.

#include <ostream>

#include "domain/models/progress_json.h"
#include "domain/models/settings.h"

namespace snoopwick {

inline void PrintTo(const PlayerProgress& progress, std::ostream* out) {
    *out << encodeJson(ProgressJson::write(progress));
}

inline void PrintTo(const GameSettings& settings, std::ostream* out) {
    *out << encodeJson(settings.toJson());
}

}  // namespace snoopwick
