#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>
#include <filesystem>
#include <optional>

#include "widgets/kept_picture_files.h"

namespace snoopwick {

// Serves colour emoji as pictures to QML ("image://emoji/<percent-encoded emoji>", the font's
// pixel size as the Image's source height). The colour emoji font keeps each glyph as a PNG that
// Qt decodes again every time a Text lays it out; a picture is drawn once per emoji and size and
// kept for the life of the program, so that a page full of emoji costs no decoding. With a
// folder to keep them in, the pictures also outlive the program (kept_picture_files.h).
class EmojiPictureProvider : public QQuickImageProvider {
public:
    static constexpr const char* kName = "emoji";

    explicit EmojiPictureProvider(QString family,
                                  std::optional<std::filesystem::path> keptFolder = std::nullopt);

    // The emoji drawn at a font pixel size of `requestedSize`'s height (32 without one), on a
    // transparent picture as wide as its advance and as high as the font's line; a null image
    // (the Image's error state) for an empty id.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QImage draw(const QString& emoji, int pixelSize) const;
    const KeptPictureFiles* files();

    const QString family_;
    QMutex mutex_;  // an asynchronous Image asks from one of Qt's image threads
    QHash<QString, QImage> pictures_;  // by "<pixel size>/<id>"
    std::optional<std::filesystem::path> keptFolder_;
    std::optional<KeptPictureFiles> files_;  // made at the first request: it reads the font
};

}  // namespace snoopwick
