#pragma once

#include <QTextToSpeech>

#include "platform/speech_engine.h"
#include "support/sentence_queue.h"

namespace snoopwick {

// Speech through Qt's text-to-speech with the platform's default engine (on Windows, the system's
// voices). Qt's rate and pitch scales are ours, so values pass through. A text is said sentence by
// sentence, each once the engine is done with the one before, so that a stop or a new text never
// waits behind a long utterance. Linux speaks through FliteSpeechEngine instead: Qt 6.4's flite
// plug-in drops sentences and crashes when stopped while it synthesises.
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
    // Hands one piece to the engine; an empty piece cuts off what it says.
    void say(const std::string& piece);

    QTextToSpeech engine_;
    SentenceQueue sentences_;
    // The engine's reports to the sentences, cut before either goes.
    QMetaObject::Connection reports_;
};

}  // namespace snoopwick
