#pragma once

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sound_player.h"
#include "support/paths.h"

namespace snoopwick::testing {

// A sound player that writes every call into a journal that the test keeps, each line led by the
// player's release mode: "[stop] play <file> 0.8", "[loop] stop", "[loop] released".
class FakeSoundPlayer : public SoundPlayer {
public:
    struct Journal {
        std::vector<std::string> calls;
        int playersMade = 0;
        bool failToPlay = false;
    };

    FakeSoundPlayer(ReleaseMode mode, std::shared_ptr<Journal> journal)
        : prefix_(mode == ReleaseMode::loop ? "[loop] " : "[stop] "),
          journal_(std::move(journal)) {}
    ~FakeSoundPlayer() override { log("released"); }

    // A factory whose players all write into `journal`.
    static SoundPlayerFactory factory(std::shared_ptr<Journal> journal) {
        return [journal](ReleaseMode mode) -> std::unique_ptr<SoundPlayer> {
            ++journal->playersMade;
            return std::make_unique<FakeSoundPlayer>(mode, journal);
        };
    }

    void play(const std::filesystem::path& file, double volume) override {
        if (journal_->failToPlay) throw std::runtime_error("no audio device");
        std::ostringstream line;
        line << "play " << paths::toUtf8(file) << " " << volume;
        log(line.str());
    }
    void stop() override { log("stop"); }

private:
    void log(const std::string& call) { journal_->calls.push_back(prefix_ + call); }

    std::string prefix_;
    std::shared_ptr<Journal> journal_;
};

}  // namespace snoopwick::testing
