#pragma once

#include <QAudioSink>
#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/speech_engine.h"
#include "support/sentence_queue.h"

struct cst_voice_struct;

namespace snoopwick {

// Speech on Linux through the flite library itself, with flite's US English voices. (Qt 6.4's flite
// plug-in takes the empty last chunk that ends about one sentence in five for a streaming error and
// drops the sentence, and crashes when it is stopped or destroyed while it synthesises.) Here flite
// synthesises one sentence at a time into memory, on a thread of its own, and Qt's audio output
// plays it; a stop takes effect at once. A text is said sentence by sentence, so that the first
// sentence sounds without waiting for the whole text to be synthesised.
class FliteSpeechEngine : public SpeechEngine {
public:
    // Throws SpeechEngineError when flite has no voice.
    FliteSpeechEngine();
    ~FliteSpeechEngine() override;
    FliteSpeechEngine(const FliteSpeechEngine&) = delete;
    FliteSpeechEngine& operator=(const FliteSpeechEngine&) = delete;

    // flite speaks US English only, whatever the language asked for.
    void setLanguage(const std::string& languageTag) override;
    // Each voice with its "name" ("slt", "rms", ...) and the locale "en_US".
    std::vector<VoiceDescription> voices() const override;
    // Throws SpeechEngineError when flite has no voice of that name and locale.
    void setVoice(const VoiceDescription& voice) override;
    void setRate(double rate) override;
    void setPitch(double pitch) override;
    void speak(const std::string& text) override;
    void stop() override;

    // The sentences of the text and the voice speaking them, to watch what they are doing.
    const SentenceQueue& sentences() const { return sentences_; }
    const std::string& voiceName() const { return voices_.at(voice_).name; }

private:
    struct Voice {
        std::string name;
        cst_voice_struct* voice;
        void (*unregister)(cst_voice_struct*);
        float durationStretch;  // the voice's own, at rate 0
        float f0Mean;           // the voice's own mean pitch in Hz
        std::optional<float> ownF0Target;  // the pitch mean the voice sets itself, if any
    };
    // One sentence as flite synthesised it: 16-bit mono samples.
    struct Wave {
        QByteArray samples;
        int sampleRate = 0;
    };
    // What flite is asked to synthesise.
    struct Request {
        std::string text;
        std::size_t voice;
        double rate;
        double pitch;
        bool operator==(const Request&) const = default;
    };

    static Wave synthesise(const Voice& voice, const Request& request);
    // The wave of a request, from the sentence prepared while the one before sounded if it is that.
    QFuture<Wave> waveFor(const Request& request);
    // Hands one piece to flite; an empty piece cuts off what sounds.
    void say(const std::string& piece);
    void play(const Wave& wave);
    void writeSamples();
    void releaseSink(std::unique_ptr<QAudioSink>& sink);
    // Cuts off what sounds.
    void silence();
    void sinkStateChanged(QAudio::State state);

    std::vector<Voice> voices_;
    std::size_t voice_ = 0;
    double rate_ = 0;
    double pitch_ = 0;
    // Counts the pieces handed over; a synthesis that finishes after a newer piece was handed over
    // is dropped.
    std::uint64_t pieceNumber_ = 0;
    SentenceQueue sentences_;
    QThreadPool synthesis_;  // one thread: flite's voices synthesise one text at a time
    std::optional<std::pair<Request, QFuture<Wave>>> prepared_;  // the next sentence, ahead
    QObject replies_;        // receives finished syntheses on the UI thread while the engine lives
    std::unique_ptr<QAudioSink> sink_;    // plays the sentence being said
    std::unique_ptr<QAudioSink> fading_;  // may still play the end of the sentence before
    QIODevice* output_ = nullptr;         // sink_'s input
    QByteArray unwritten_;                // what the audio server did not take yet
    std::chrono::milliseconds sentenceLength_{0};
    bool startReported_ = false;  // sink_'s sentence was reported started
    QTimer sentenceEnd_;          // the end of sink_'s sentence
};

}  // namespace snoopwick
