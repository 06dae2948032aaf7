#pragma once

#include "data/progress_repository.h"
#include "domain/models/settings.h"
#include "services/audio_service.h"
#include "support/notifier.h"

namespace snoopwick {

// Holds the grown-up's settings and hands the sound and narration switches to the audio
// service. An update makes the new settings current (the watchers hear of it at once), applies
// them and then stores them; a failed write throws PreferenceWriteError to the caller while the
// new settings stay current.
class SettingsController {
public:
    // Starts from the stored settings, applied to the audio service.
    SettingsController(ProgressRepository& repository, AudioService& audio);

    const GameSettings& value() const { return settings_; }
    [[nodiscard]] Notifier::Subscription watch(Notifier::Listener listener) {
        return notifier_.listen(std::move(listener));
    }

    void update(const GameSettings& settings);

private:
    // Switching music or narration off also silences what is playing; switching on starts nothing.
    void _apply(const GameSettings& settings);

    ProgressRepository& repository_;
    AudioService& audio_;
    GameSettings settings_;
    Notifier notifier_;
};

}  // namespace snoopwick
