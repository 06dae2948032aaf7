/*
 * Gives each exported plug-in function the address of the registrar that the engine returns for
 * that plug-in's name, so function and name must match.
 */
#include "host/plugin_registrant.h"

#include "plugins/plugin_registration.h"

namespace snoopwick::host {

void registerPlugins(engine::Engine& engine) {
    snoopwick_register_audio_playback(&engine.registrarForPlugin(plugins::kAudioPlaybackPlugin));
    snoopwick_register_text_to_speech(&engine.registrarForPlugin(plugins::kTextToSpeechPlugin));
    snoopwick_register_open_in_browser(&engine.registrarForPlugin(plugins::kOpenInBrowserPlugin));
}

}  // namespace snoopwick::host
