#pragma once
// The built-in pack's first case, "The Missing Museum Crown" (one hidden-object puzzle, three
// clues), over a test registry whose speech and sounds only note what they were asked.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "screens/case_in_play.h"
#include "support/fake_sound_player.h"
#include "support/fake_speech_engine.h"
#include "support/test_registry.h"

namespace snoopwick::testing {

inline constexpr const char* kCrown = "missing-museum-crown";

struct CasePlay {
    // What speech and sound were asked, in order.
    std::shared_ptr<FakeSpeechEngine::Journal> speech = std::make_shared<FakeSpeechEngine::Journal>();
    std::shared_ptr<FakeSoundPlayer::Journal> sounds = std::make_shared<FakeSoundPlayer::Journal>();
    TestRegistry services{TestRegistry::Options{.speechEngines = FakeSpeechEngine::factory(speech),
                           .soundPlayers = FakeSoundPlayer::factory(sounds)}};

    CasePlay() { services.loadLibrary(); }

    Providers& registry() { return *services.registry; }

    // A fresh session of the case, as the investigation makes it.
    CaseInPlay start(const std::string& caseId = kCrown, ChallengeLevel level = ChallengeLevel::rookie) {
        const PlayableCase found = findPlayableCase(registry(), caseId);
        std::vector<std::string> answers;
        for (const MysteryCase& packCase : found.pack->cases) answers.push_back(packCase.answer);
        return {found.pack, std::make_shared<CaseSession>(*found.mysteryCase, 0, level, answers,
                                                          services.registry->clock())};
    }

    // Taps every spot but the sparkle and solves every puzzle with this many hints in all.
    static void playToTheBoard(CaseSession& session, int hints = 0, bool sparkle = false) {
        for (int spot = 0; spot < static_cast<int>(session.hotspots().size()); ++spot)
            if (sparkle || !session.hotspots()[spot].bonus) session.tapHotspot(spot);
        for (int puzzle = 0; puzzle < static_cast<int>(session.mysteryCase().puzzles.size()); ++puzzle)
            session.solvePuzzle(puzzle, puzzle == 0 ? hints : 0);
    }

    // What was spoken, in order.
    std::vector<std::string> spoken() const {
        std::vector<std::string> texts;
        for (const std::string& call : speech->calls)
            if (call.rfind("speak ", 0) == 0) texts.push_back(call.substr(6));
        return texts;
    }
    // How many times the sound file of this name was played, from any folder.
    long played(const std::string& file) const {
        const auto& calls = sounds->calls;
        // Paths reach the player joined with the platform's separator, a backslash on Windows.
        const std::string named =
            static_cast<char>(std::filesystem::path::preferred_separator) + file + " ";
        return std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
            return call.find("play ") != std::string::npos && call.find(named) != std::string::npos;
        });
    }
    void forget() {
        speech->calls.clear();
        sounds->calls.clear();
    }
    void setSettings(const std::function<void(GameSettings&)>& change) {
        GameSettings settings = registry().settings().value();
        change(settings);
        registry().settings().update(settings);
    }
};

}  // namespace snoopwick::testing
