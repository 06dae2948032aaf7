#include "platform/qt/qt_speech_engine.h"

#include <QLocale>
#include <QVoice>
#include <algorithm>

namespace snoopwick {
namespace {

QString engineName() {
#if defined(Q_OS_LINUX)
    return QStringLiteral("flite");
#else
    return QString();  // the platform's default engine
#endif
}

std::string localeText(const QVoice& voice) {
    return voice.locale().name().toStdString();
}

double onQtScale(double value) {
    return std::clamp(value, -1.0, 1.0);
}

}  // namespace

QtSpeechEngine::QtSpeechEngine()
    : engine_(engineName()),
      sentences_([this](const std::string& piece) { engine_.say(QString::fromStdString(piece)); }) {
    if (engine_.state() == QTextToSpeech::Error) {
        throw SpeechEngineError("The speech engine could not be loaded: " +
                                engine_.errorString().toStdString());
    }
    reports_ = QObject::connect(&engine_, &QTextToSpeech::stateChanged, [this](QTextToSpeech::State state) {
        switch (state) {
            case QTextToSpeech::Speaking:
                sentences_.pieceStarted();
                break;
            case QTextToSpeech::Ready:
                sentences_.pieceDone();
                break;
            case QTextToSpeech::Error:
                // A failing engine would fail the next sentence too: the rest ends in silence.
                sentences_.clear();
                break;
            case QTextToSpeech::Paused:
                break;
        }
    });
}

QtSpeechEngine::~QtSpeechEngine() {
    QObject::disconnect(reports_);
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
    // Cleared first, so that the engine's report of the stop does not start the next sentence.
    sentences_.clear();
    engine_.stop();
}

}  // namespace snoopwick
