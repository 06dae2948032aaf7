#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace snoopwick {

class SpeechEngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One voice as the speech facility describes it: property name -> text ("name", "locale", ...).
using VoiceDescription = std::map<std::string, std::string>;

// The operating system's text-to-speech facility. Every operation may throw.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;

    // A language tag such as "en-US".
    virtual void setLanguage(const std::string& languageTag) = 0;
    virtual std::vector<VoiceDescription> voices() const = 0;
    // Chooses the voice with this "name" and "locale".
    virtual void setVoice(const VoiceDescription& voice) = 0;
    // Rate and pitch on the facility's own scales.
    virtual void setRate(double rate) = 0;
    virtual void setPitch(double pitch) = 0;
    // Starts speaking and returns; it does not wait for the end of the speech.
    virtual void speak(const std::string& text) = 0;
    virtual void stop() = 0;
};

// Makes the engine; throws when the facility is not there.
using SpeechEngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;

}  // namespace snoopwick
