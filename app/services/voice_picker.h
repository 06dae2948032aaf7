#pragma once

#include <optional>
#include <vector>

#include "platform/speech_engine.h"

namespace snoopwick {

// Chooses the narration voice: installed, offline, high-quality North American English voices
// first, with a few pleasant named voices and "natural" or "neural" voices ranked up.
class VoicePicker {
public:
    // The voice's score; -1000 for a voice that is not English or not installed. Reads the keys
    // "locale", "name", "features", "quality" and "network_required"; a missing key reads as "".
    static int score(const VoiceDescription& voice);

    // The voice with the highest score above 0, the earliest on a tie; none when no voice scores
    // above 0, so that the engine keeps its default voice.
    static std::optional<VoiceDescription> pick(const std::vector<VoiceDescription>& voices);
};

}  // namespace snoopwick
