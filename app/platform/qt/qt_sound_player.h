#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>

#include "platform/sound_player.h"

namespace snoopwick {

// Plays sound files with Qt Multimedia on the default audio output. Without an audio device it
// plays to nothing.
class QtSoundPlayer : public SoundPlayer {
public:
    explicit QtSoundPlayer(ReleaseMode mode);

    void play(const std::filesystem::path& file, double volume) override;
    void stop() override;

    // The Qt player, to watch what it is doing.
    const QMediaPlayer& player() const { return player_; }

private:
    QAudioOutput output_;
    QMediaPlayer player_;
};

}  // namespace snoopwick
