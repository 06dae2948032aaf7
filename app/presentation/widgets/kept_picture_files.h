#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <filesystem>

namespace snoopwick {

// Pictures kept as files between runs of the game, so that a later start reads the few that its
// first screen shows instead of making them again. The pictures of one revision (of whatever
// made them) lie in a folder of their own: the folders of other revisions are removed when the
// first picture of a new one is kept. A file that cannot be read counts as missing; the files are
// a cache, and losing them loses nothing. Their bytes are bounded, and the first screen's few are
// among the first ever kept; pictures with a side beyond `kLargestSide` are not kept.
class KeptPictureFiles {
public:
    static constexpr int kLargestSide = 640;

    // `folder` holds a folder per revision; `revision` names the current one. Beyond `mostBytes`
    // in it, pictures are no longer kept.
    KeptPictureFiles(std::filesystem::path folder, const QString& revision,
                     std::uintmax_t mostBytes);

    // The picture kept under `key`, or a null image.
    QImage read(const QString& key) const;

    // Keeps `picture` under `key`. It is written on a worker thread, each file whole or not at
    // all.
    void keep(const QString& key, const QImage& picture) const;

private:
    std::filesystem::path fileFor(const QString& key) const;

    std::filesystem::path folder_;
    std::filesystem::path revisionFolder_;
    std::uintmax_t mostBytes_;
};

}  // namespace snoopwick
