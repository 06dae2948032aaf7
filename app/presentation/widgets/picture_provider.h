#pragma once

#include <QQuickImageProvider>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/asset_bundle.h"
#include "widgets/kept_picture_files.h"

namespace snoopwick {

// Serves the game's pictures to QML ("image://picture/..."), from the asset bundle or from files
// of installed packs, decoded no larger than the size that the Image asks for, each a texture of
// its own. An asynchronous Image (every pack picture) loads on Qt's image threads; a synchronous
// one (the small logo) is ready for the first frame. With a folder to keep them in, small
// pictures (a case card's) outlive the program: a later start reads the board's few instead of
// decoding each card's scene again at full size (kept_picture_files.h).
class PictureProvider : public QQuickImageProvider {
public:
    static constexpr const char* kName = "picture";

    explicit PictureProvider(std::shared_ptr<const AssetBundle> assets,
                             std::optional<std::filesystem::path> keptFolder = std::nullopt);

    static QUrl assetUrl(const std::string& key);
    static QUrl fileUrl(const std::filesystem::path& file);

    // Null (the Image's error state) when the picture is missing or broken.
    QQuickTextureFactory* requestTexture(const QString& id, QSize* size,
                                         const QSize& requestedSize) override;

private:
    QByteArray bytesOf(const QString& id) const;

    std::shared_ptr<const AssetBundle> assets_;
    std::optional<KeptPictureFiles> kept_;
};

}  // namespace snoopwick
