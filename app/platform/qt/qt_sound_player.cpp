#include "platform/qt/qt_sound_player.h"

#include <QUrl>

namespace snoopwick {

QtSoundPlayer::QtSoundPlayer(ReleaseMode mode) {
    player_.setAudioOutput(&output_);
    player_.setLoops(mode == ReleaseMode::loop ? QMediaPlayer::Infinite : 1);
}

void QtSoundPlayer::play(const std::filesystem::path& file, double volume) {
    output_.setVolume(static_cast<float>(volume));
    player_.setSource(QUrl::fromLocalFile(QString::fromStdU16String(file.u16string())));
    player_.play();
}

void QtSoundPlayer::stop() {
    player_.stop();
    // A stopped player keeps its file open otherwise, and Windows cannot delete an open file: the
    // pack it came from could not be updated or removed.
    player_.setSource(QUrl());
}

}  // namespace snoopwick
