/*
 * Stands in for a speech engine by turning the calls that set or speak something into lines of
 * text. The journal also carries the voice list and the failure switches that the test sets, so it
 * both steers the engines and records them. Factory, engines and test share it through shared_ptr:
 * its lines outlive the engines, and those of several engines stand together in call order.
 */
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/speech_engine.h"

namespace snoopwick::testing {

// A speech engine that writes every call into a journal that the test keeps, as
// "language en-US", "voice <name> <locale>", "rate -0.2", "pitch 0", "stop", "speak <text>".
class FakeSpeechEngine : public SpeechEngine {
public:
    struct Journal {
        std::vector<std::string> calls;
        std::vector<VoiceDescription> voices;  // what voices() reports
        VoiceDescription voiceSet;             // the last map given to setVoice()
        int enginesMade = 0;
        bool failToMake = false;
        bool failVoices = false;
        bool failRate = false;
    };

    explicit FakeSpeechEngine(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

    // A factory whose engines all write into `journal`.
    static SpeechEngineFactory factory(std::shared_ptr<Journal> journal) {
        return [journal]() -> std::unique_ptr<SpeechEngine> {
            // Counted before the failure check, so enginesMade includes the attempts that throw.
            ++journal->enginesMade;
            if (journal->failToMake) throw SpeechEngineError("no speech here");
            return std::make_unique<FakeSpeechEngine>(journal);
        };
    }

    void setLanguage(const std::string& languageTag) override { log("language " + languageTag); }
    std::vector<VoiceDescription> voices() const override {
        if (journal_->failVoices) throw SpeechEngineError("voices unavailable");
        return journal_->voices;
    }
    void setVoice(const VoiceDescription& voice) override {
        journal_->voiceSet = voice;
        log("voice " + valueOf(voice, "name") + " " + valueOf(voice, "locale"));
    }
    void setRate(double rate) override {
        // Thrown before the log, so a refused rate leaves no line in the journal.
        if (journal_->failRate) throw SpeechEngineError("rate refused");
        log("rate " + number(rate));
    }
    void setPitch(double pitch) override { log("pitch " + number(pitch)); }
    void speak(const std::string& text) override { log("speak " + text); }
    void stop() override { log("stop"); }

private:
    static std::string valueOf(const VoiceDescription& voice, const std::string& key) {
        const auto it = voice.find(key);
        // A missing key reads as empty text: a voice without a locale is logged as its name and a
        // trailing space.
        return it == voice.end() ? "" : it->second;
    }
    static std::string number(double value) {
        std::ostringstream text;
        // The stream's default format drops trailing zeros, so -0.2 is logged as "-0.2" and 0.0 as
        // "0", where std::to_string would give "-0.200000".
        text << value;
        return text.str();
    }
    void log(std::string call) { journal_->calls.push_back(std::move(call)); }

    std::shared_ptr<Journal> journal_;
};

}  // namespace snoopwick::testing
