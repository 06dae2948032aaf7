#pragma once

#include <QImage>
#include <QString>
#include <cstddef>
#include <filesystem>

namespace snoopwick {

// Emoji pictures kept as files between runs of the game, so that a later start reads the few
// that its first screen shows instead of drawing them from the colour emoji font again (a font
// engine for each size and a decode of the font's own picture for each emoji). The pictures of
// one revision of the font lie in a folder of their own: an updated font is drawn anew, and the
// folders of other revisions are removed when the first picture of a new one is kept. A file that
// cannot be read counts as missing; the files are a cache, and losing them loses nothing. Their
// number is bounded, since some emoji follow the window's size (a scene's spots) and would
// otherwise add files without end; the first screen's few are among the first ever kept.
class EmojiPictureFiles {
public:
    static constexpr std::size_t kMostPictures = 1000;

    // `folder` holds a folder per font revision; `fontRevision` names the current one. Beyond
    // `mostPictures` in it, pictures are no longer kept.
    EmojiPictureFiles(std::filesystem::path folder, const QString& fontRevision,
                      std::size_t mostPictures = kMostPictures);

    // The picture kept under `key`, or a null image.
    QImage read(const QString& key) const;

    // Keeps `picture` under `key`. It is written on a worker thread, each file whole or not at
    // all.
    void keep(const QString& key, const QImage& picture) const;

private:
    std::filesystem::path fileFor(const QString& key) const;

    std::filesystem::path folder_;
    std::filesystem::path revisionFolder_;
    std::size_t mostPictures_;
};

}  // namespace snoopwick
