#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace snoopwick {

// Plays sound files (wav, mp3, ogg) one at a time. Every operation may throw; a file that cannot
// be played ends in silence.
class SoundPlayer {
public:
    // What the player does at the end of a sound: stop there (keeping its resources), or start
    // over.
    enum class ReleaseMode { stop, loop };

    virtual ~SoundPlayer() = default;

    // Starts the file at a volume from 0 to 1 and returns without waiting for the end.
    virtual void play(const std::filesystem::path& file, double volume) = 0;
    // Stops and lets go of the file, so that it can be deleted.
    virtual void stop() = 0;
};

using SoundPlayerFactory = std::function<std::unique_ptr<SoundPlayer>(SoundPlayer::ReleaseMode)>;

}  // namespace snoopwick
