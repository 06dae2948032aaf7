#pragma once
// What each native plug-in publishes on the engine's messenger, and the application module
// looks up there: one channel per plug-in, named after it.

#include "engine/plugin_registrar.h"
#include "platform/browser.h"
#include "platform/sound_player.h"
#include "platform/speech_engine.h"

namespace snoopwick::plugins {

inline constexpr engine::Channel<SoundPlayerFactory> kSoundPlayers{"audio_playback"};
inline constexpr engine::Channel<SpeechEngineFactory> kSpeechEngines{"text_to_speech"};
inline constexpr engine::Channel<BrowserOpener> kBrowser{"open_in_browser"};

}  // namespace snoopwick::plugins
