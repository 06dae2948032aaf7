// The text-to-speech plug-in: the operating system's voices through Qt TextToSpeech, and on Linux
// flite's voices through flite itself (flite_speech_engine.h says why).

#include <memory>

#include "plugins/plugin_channels.h"
#include "plugins/plugin_registration.h"

#if defined(__linux__)
#include "platform/qt/flite_speech_engine.h"
using PlatformSpeechEngine = snoopwick::FliteSpeechEngine;
#else
#include "platform/qt/qt_speech_engine.h"
using PlatformSpeechEngine = snoopwick::QtSpeechEngine;
#endif

void snoopwick_register_text_to_speech(snoopwick::engine::PluginRegistrar* registrar) {
    registrar->messenger().publish(snoopwick::plugins::kSpeechEngines,
                                   std::make_shared<snoopwick::SpeechEngineFactory>([] {
                                       return std::unique_ptr<snoopwick::SpeechEngine>(
                                           std::make_unique<PlatformSpeechEngine>());
                                   }));
}
