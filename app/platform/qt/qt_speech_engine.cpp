#include "platform/qt/qt_speech_engine.h"

#include <QLocale>
#include <QVoice>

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

}  // namespace

QtSpeechEngine::QtSpeechEngine() : engine_(engineName()) {
    if (engine_.state() == QTextToSpeech::Error) {
        throw SpeechEngineError("The speech engine could not be loaded: " +
                                engine_.errorString().toStdString());
    }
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
    engine_.setRate(rate);
}

void QtSpeechEngine::setPitch(double pitch) {
    engine_.setPitch(pitch);
}

void QtSpeechEngine::speak(const std::string& text) {
    engine_.say(QString::fromStdString(text));
}

void QtSpeechEngine::stop() {
    engine_.stop();
}

}  // namespace snoopwick
