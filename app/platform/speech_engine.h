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
    // Rate and pitch on one scale for every facility: 0 is the voice's normal, -1 the slowest or
    // lowest and 1 the fastest or highest that the facility offers; each implementation maps this
    // to its engine's own scale, and clamps values outside it.
    virtual void setRate(double rate) = 0;
    virtual void setPitch(double pitch) = 0;
    // Starts speaking and returns; it does not wait for the end of the speech. A text of any length
    // is spoken to its end, and a new text replaces what is left of the one before.
    virtual void speak(const std::string& text) = 0;
    // Ends the speech, and what was left of the text is dropped.
    virtual void stop() = 0;
};

// Makes the engine; throws when the facility is not there.
using SpeechEngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;

}  // namespace snoopwick
