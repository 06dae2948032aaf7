// The text-to-speech plug-in: the operating system's voices through Qt TextToSpeech.

#include <memory>

#include "platform/qt/qt_speech_engine.h"
#include "plugins/plugin_channels.h"
#include "plugins/plugin_registration.h"

void snoopwick_register_text_to_speech(snoopwick::engine::PluginRegistrar* registrar) {
    registrar->messenger().publish(snoopwick::plugins::kSpeechEngines,
                                   std::make_shared<snoopwick::SpeechEngineFactory>([] {
                                       return std::unique_ptr<snoopwick::SpeechEngine>(
                                           std::make_unique<snoopwick::QtSpeechEngine>());
                                   }));
}
