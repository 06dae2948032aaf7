#pragma once

#include "domain/models/challenge_level.h"
#include "support/json.h"

namespace snoopwick {

// The grown-up's choices. A value: a change makes new settings.
struct GameSettings {
    ChallengeLevel level = ChallengeLevel::rookie;
    bool narration = true;
    bool captions = true;
    bool sounds = true;
    bool music = true;
    bool reduceMotion = false;

    Json toJson() const;
    // Reads tolerantly: absent or unknown members keep their defaults. Throws
    // UnreadableDataException when `level` is present but not a text.
    static GameSettings fromJson(const Json& object);

    bool operator==(const GameSettings&) const = default;
};

}  // namespace snoopwick
