#pragma once

#include <QTextToSpeech>

#include "platform/speech_engine.h"

namespace snoopwick {

// Speech through Qt's text-to-speech: the flite engine on Linux (asked for by name, because a
// speech-dispatcher plug-in would otherwise become the default and fail without its daemon), the
// platform's default engine elsewhere.
class QtSpeechEngine : public SpeechEngine {
public:
    // Throws SpeechEngineError when the engine cannot be loaded.
    QtSpeechEngine();

    void setLanguage(const std::string& languageTag) override;
    // Each voice with its "name" and its "locale" (such as "en_US"), as the engine lists them.
    std::vector<VoiceDescription> voices() const override;
    // Throws SpeechEngineError when the engine has no voice of that name and locale.
    void setVoice(const VoiceDescription& voice) override;
    void setRate(double rate) override;
    void setPitch(double pitch) override;
    void speak(const std::string& text) override;
    void stop() override;

    // The Qt engine, to watch what it is doing.
    const QTextToSpeech& engine() const { return engine_; }

private:
    QTextToSpeech engine_;
};

}  // namespace snoopwick
