// Speaks one text as the game narrates it (the same cleaning, voice choice and engine, sentence by
// sentence) and returns when the last sentence is done:
//
//   speak_aloud [--rate R] [--pitch P] TEXT
//
// --rate and --pitch replace the game's own values (on the speech engine's scale). Prints the voice,
// the words and the sentences spoken; exits 1 when flite cannot be loaded.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/qt/flite_speech_engine.h"
#include "services/audio_service.h"
#include "services/voice_picker.h"

namespace {

std::size_t wordCount(const std::string& text) {
    std::istringstream words(text);
    std::size_t count = 0;
    for (std::string word; words >> word;) ++count;
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    double rate = snoopwick::AudioService::speechRate;
    double pitch = snoopwick::AudioService::speechPitch;
    std::string text;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--rate" && i + 1 < argc) {
            rate = std::atof(argv[++i]);
        } else if (argument == "--pitch" && i + 1 < argc) {
            pitch = std::atof(argv[++i]);
        } else {
            text = argument;
        }
    }
    if (text.empty()) {
        std::fprintf(stderr, "usage: speak_aloud [--rate R] [--pitch P] TEXT\n");
        return 2;
    }

    try {
        snoopwick::FliteSpeechEngine engine;
        engine.setLanguage("en-US");
        std::string voice = "the engine's default";
        if (const auto picked = snoopwick::VoicePicker::pick(engine.voices())) {
            engine.setVoice({{"name", picked->at("name")}, {"locale", picked->at("locale")}});
            voice = picked->at("name");
        }
        engine.setRate(rate);
        engine.setPitch(pitch);

        const std::string spoken = snoopwick::AudioService::forSpeech(text);
        engine.speak(spoken);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!engine.sentences().busy()) app.quit();
        });
        poll.start(10);
        app.exec();

        std::printf("voice %s, %zu words, %zu sentences\n", voice.c_str(), wordCount(spoken),
                    engine.sentences().piecesSaid());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
