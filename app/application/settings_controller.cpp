/*
 * Passes the sound, music and narration switches from the stored or updated settings to the audio
 * service.
 */
#include "application/settings_controller.h"

namespace snoopwick {

SettingsController::SettingsController(ProgressRepository& repository, AudioService& audio)
    : repository_(repository), audio_(audio) {
    const GameSettings stored = repository_.loadSettings();
    _apply(stored);
    settings_ = stored;
}

void SettingsController::update(const GameSettings& settings) {
    settings_ = settings;
    // settings_ is already replaced, so a watcher reading value() gets the new settings, while the
    // audio service still has the old switches.
    notifier_.notify();
    _apply(settings);
    repository_.saveSettings(settings);
}

void SettingsController::_apply(const GameSettings& settings) {
    audio_.setSounds(settings.sounds);
    audio_.setMusic(settings.music);          // off also stops the ambience
    audio_.setNarration(settings.narration);  // off also stops speaking
}

}  // namespace snoopwick
