#include "widgets/picture_provider.h"

#include <QFile>
#include <QQuickWindow>

#include "widgets/scaled_picture_decoder.h"

namespace snoopwick {

namespace {

constexpr QStringView kAssetKind = u"asset";
constexpr QStringView kFileKind = u"file";

// The id is "<kind>/<value>", the value percent-encoded whole so that it survives as one part.
QUrl urlOf(QStringView kind, const QString& value) {
    return QUrl(QStringLiteral("image://%1/%2/%3")
                    .arg(QLatin1String(PictureProvider::kName), kind,
                         QString::fromLatin1(QUrl::toPercentEncoding(value))));
}

// A picture as a texture of its own. Qt would put a picture of an Image provider into the scene
// graph's shared atlas, which is then made for it: eight megabytes, cleared, for the logo alone on
// the first screen. Pictures are large next to what the atlas is for (the emoji and tile faces
// that a puzzle batches), so they gain nothing from it.
class OwnTexture : public QQuickTextureFactory {
public:
    explicit OwnTexture(QImage image) : image_(std::move(image)) {}

    QSGTexture* createTexture(QQuickWindow* window) const override {
        return window->createTextureFromImage(image_);
    }
    QSize textureSize() const override { return image_.size(); }
    int textureByteCount() const override { return static_cast<int>(image_.sizeInBytes()); }
    QImage image() const override { return image_; }

private:
    QImage image_;
};

}  // namespace

PictureProvider::PictureProvider(std::shared_ptr<const AssetBundle> assets)
    : QQuickImageProvider(QQuickImageProvider::Texture), assets_(std::move(assets)) {}

QUrl PictureProvider::assetUrl(const std::string& key) {
    return urlOf(kAssetKind, QString::fromStdString(key));
}

QUrl PictureProvider::fileUrl(const std::filesystem::path& file) {
    return urlOf(kFileKind, QString::fromStdU16String(file.u16string()));
}

QByteArray PictureProvider::bytesOf(const QString& id) const {
    const qsizetype slash = id.indexOf(u'/');
    if (slash < 0) return {};
    const QStringView kind = QStringView(id).left(slash);
    const QString value = QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8());
    if (kind == kAssetKind) {
        try {
            const std::string bytes = assets_->load(value.toStdString());
            return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        } catch (const AssetNotFound&) {
            return {};
        }
    }
    if (kind == kFileKind) {
        QFile file(value);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }
    return {};
}

QQuickTextureFactory* PictureProvider::requestTexture(const QString& id, QSize* size,
                                                      const QSize& requestedSize) {
    QImage image = decodeScaledPicture(bytesOf(id), requestedSize);
    if (size) *size = image.size();
    if (image.isNull()) return nullptr;
    return new OwnTexture(std::move(image));
}

}  // namespace snoopwick
