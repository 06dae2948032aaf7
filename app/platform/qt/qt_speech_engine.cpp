/*
 * Speaks text by passing it through a sentence queue to Qt's engine. speak() and stop() only talk
 * to the queue, which calls back into say() with the next piece. The engine's state changes then
 * tell the queue that a piece started, ended or failed. Voice, language, rate and pitch bypass the
 * queue and go straight to the engine.
 */
#include "platform/qt/qt_speech_engine.h"

#include <QLocale>
#include <QVoice>
#include <algorithm>

namespace snoopwick {
namespace {

std::string localeText(const QVoice& voice) {
    return voice.locale().name().toStdString();
}

// Values outside the scale end at its nearest edge: 1.5 becomes 1.0 and -3 becomes -1.0.
double onQtScale(double value) {
    return std::clamp(value, -1.0, 1.0);
}

}  // namespace

// The callback holds this, so the queue works only while the engine object stays at its address.
QtSpeechEngine::QtSpeechEngine() : sentences_([this](const std::string& piece) { say(piece); }) {
    // Checked before the connection is made: when a constructor throws, its destructor does not
    // run, so nothing would disconnect the reports.
    if (engine_.state() == QTextToSpeech::Error) {
        throw SpeechEngineError("The speech engine could not be loaded: " +
                                engine_.errorString().toStdString());
    }
    reports_ = QObject::connect(&engine_, &QTextToSpeech::stateChanged,
                                [this](QTextToSpeech::State state) {
                                    switch (state) {
                                        case QTextToSpeech::Speaking:
                                            sentences_.pieceStarted();
                                            break;
                                        case QTextToSpeech::Ready:
                                            sentences_.pieceDone();
                                            break;
                                        case QTextToSpeech::Error:
                                            sentences_.pieceFailed();
                                            break;
                                        case QTextToSpeech::Paused:
                                            break;
                                    }
                                });
}

QtSpeechEngine::~QtSpeechEngine() {
    // Members go in reverse order, so sentences_ is destroyed before engine_. A state change
    // during the engine's own shutdown would otherwise call into a queue that is already gone.
    QObject::disconnect(reports_);
}

void QtSpeechEngine::say(const std::string& piece) {
    if (!piece.empty()) {
        engine_.say(QString::fromStdString(piece));
        return;
    }
    // A stop takes effect at once; the engine's own report of it, if any, comes while nothing
    // waits to start and is ignored.
    engine_.stop();
    // No text was handed over, so no Speaking report will come for this piece. Both reports are
    // made here, in the order a spoken piece gives them.
    sentences_.pieceStarted();
    sentences_.pieceDone();
}

void QtSpeechEngine::setLanguage(const std::string& languageTag) {
    engine_.setLocale(QLocale(QString::fromStdString(languageTag)));
}

std::vector<VoiceDescription> QtSpeechEngine::voices() const {
    std::vector<VoiceDescription> descriptions;
    for (const QVoice& voice : engine_.availableVoices()) {
        descriptions.push_back(
            {{"name", voice.name().toStdString()}, {"locale", localeText(voice)}});
    }
    return descriptions;
}

void QtSpeechEngine::setVoice(const VoiceDescription& voice) {
    const auto name = voice.find("name");
    const auto locale = voice.find("locale");
    if (name == voice.end() || locale == voice.end()) throw SpeechEngineError("No voice was named");
    for (const QVoice& candidate : engine_.availableVoices()) {
        // Both texts must match exactly, in the form voices() gives them: "en_US" finds a voice
        // where "en-US" does not. The first match wins, and without one the current voice stays.
        if (candidate.name().toStdString() == name->second &&
            localeText(candidate) == locale->second) {
            engine_.setVoice(candidate);
            return;
        }
    }
    throw SpeechEngineError("The speech engine has no voice named " + name->second);
}

void QtSpeechEngine::setRate(double rate) {
    engine_.setRate(onQtScale(rate));
}

void QtSpeechEngine::setPitch(double pitch) {
    engine_.setPitch(onQtScale(pitch));
}

void QtSpeechEngine::speak(const std::string& text) {
    sentences_.speak(text);
}

void QtSpeechEngine::stop() {
    sentences_.stop();
}

}  // namespace snoopwick
