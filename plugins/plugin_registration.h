#pragma once
// The registration functions of the native plug-ins. Each plug-in is a shared library beside the
// program and exports exactly one of them; the host calls them with the registrar that the
// engine gives for the plug-in's name.

#include "engine/plugin_registrar.h"

#if defined(_WIN32)
#define SNOOPWICK_PLUGIN_EXPORT __declspec(dllexport)
#define SNOOPWICK_PLUGIN_IMPORT __declspec(dllimport)
#else
#define SNOOPWICK_PLUGIN_EXPORT __attribute__((visibility("default")))
#define SNOOPWICK_PLUGIN_IMPORT
#endif

// A plug-in's build defines SNOOPWICK_BUILDING_<NAME>_PLUGIN, so that its own function is
// exported and the others, if it saw them, imported.
#if defined(SNOOPWICK_BUILDING_AUDIO_PLAYBACK_PLUGIN)
#define SNOOPWICK_AUDIO_PLAYBACK_API SNOOPWICK_PLUGIN_EXPORT
#else
#define SNOOPWICK_AUDIO_PLAYBACK_API SNOOPWICK_PLUGIN_IMPORT
#endif
#if defined(SNOOPWICK_BUILDING_TEXT_TO_SPEECH_PLUGIN)
#define SNOOPWICK_TEXT_TO_SPEECH_API SNOOPWICK_PLUGIN_EXPORT
#else
#define SNOOPWICK_TEXT_TO_SPEECH_API SNOOPWICK_PLUGIN_IMPORT
#endif
#if defined(SNOOPWICK_BUILDING_OPEN_IN_BROWSER_PLUGIN)
#define SNOOPWICK_OPEN_IN_BROWSER_API SNOOPWICK_PLUGIN_EXPORT
#else
#define SNOOPWICK_OPEN_IN_BROWSER_API SNOOPWICK_PLUGIN_IMPORT
#endif

namespace snoopwick::plugins {

inline constexpr const char* kAudioPlaybackPlugin = "audio_playback";
inline constexpr const char* kTextToSpeechPlugin = "text_to_speech";
inline constexpr const char* kOpenInBrowserPlugin = "open_in_browser";

}  // namespace snoopwick::plugins

extern "C" {
SNOOPWICK_AUDIO_PLAYBACK_API void snoopwick_register_audio_playback(
    snoopwick::engine::PluginRegistrar* registrar);
SNOOPWICK_TEXT_TO_SPEECH_API void snoopwick_register_text_to_speech(
    snoopwick::engine::PluginRegistrar* registrar);
SNOOPWICK_OPEN_IN_BROWSER_API void snoopwick_register_open_in_browser(
    snoopwick::engine::PluginRegistrar* registrar);
}
