// The audio playback plug-in: sound files played with Qt Multimedia.

#include <memory>

#include "platform/qt/qt_sound_player.h"
#include "plugins/plugin_channels.h"
#include "plugins/plugin_registration.h"

// Publishes a factory rather than a player: each call makes a new QtSoundPlayer with the release
// mode given and hands its ownership to the caller as a SoundPlayer.
void snoopwick_register_audio_playback(snoopwick::engine::PluginRegistrar* registrar) {
    using snoopwick::SoundPlayer;
    registrar->messenger().publish(
        snoopwick::plugins::kSoundPlayers,
        std::make_shared<snoopwick::SoundPlayerFactory>([](SoundPlayer::ReleaseMode mode) {
            return std::unique_ptr<SoundPlayer>(std::make_unique<snoopwick::QtSoundPlayer>(mode));
        }));
}
