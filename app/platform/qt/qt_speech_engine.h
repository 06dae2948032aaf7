#pragma once

#include <QTextToSpeech>

#include "platform/speech_engine.h"
#include "support/sentence_queue.h"

namespace snoopwick {

// Speech through Qt's text-to-speech: the flite engine on Linux (asked for by name, because a
// speech-dispatcher plug-in would otherwise become the default and fail without its daemon), the
// platform's default engine elsewhere. Qt's rate and pitch scales are ours, so values pass through.
// A text is said sentence by sentence, each sentence once the engine is done with the one before:
// Qt 6.4's flite engine gives up on a long utterance ("Audio streaming error").
class QtSpeechEngine : public SpeechEngine {
public:
    // Throws SpeechEngineError when the engine cannot be loaded.
    QtSpeechEngine();
    ~QtSpeechEngine() override;
    QtSpeechEngine(const QtSpeechEngine&) = delete;
    QtSpeechEngine& operator=(const QtSpeechEngine&) = delete;

    void setLanguage(const std::string& languageTag) override;
    // Each voice with its "name" and its "locale" (such as "en_US"), as the engine lists them.
    std::vector<VoiceDescription> voices() const override;
    // Throws SpeechEngineError when the engine has no voice of that name and locale.
    void setVoice(const VoiceDescription& voice) override;
    void setRate(double rate) override;
    void setPitch(double pitch) override;
    void speak(const std::string& text) override;
    void stop() override;

    // The Qt engine and the sentences of the text, to watch what they are doing.
    const QTextToSpeech& engine() const { return engine_; }
    const SentenceQueue& sentences() const { return sentences_; }

private:
    QTextToSpeech engine_;
    SentenceQueue sentences_;
    // The engine's reports to the sentences, cut before either goes.
    QMetaObject::Connection reports_;
};

}  // namespace snoopwick
