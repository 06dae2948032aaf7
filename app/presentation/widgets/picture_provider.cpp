#include "widgets/picture_provider.h"

#include <QCryptographicHash>
#include <QFile>
#include <QQuickWindow>

#include "widgets/scaled_picture_decoder.h"

namespace snoopwick {

namespace {

constexpr QStringView kAssetKind = u"asset";
constexpr QStringView kFileKind = u"file";
// Names the way decodeScaledPicture makes its pictures: a new way needs a new name, so that the
// pictures made the old way are forgotten.
const QString kDecoderRevision = QStringLiteral("scaled-1");
// Some hundred case cards at a laptop window's size.
constexpr std::uintmax_t kMostKeptBytes = std::uintmax_t(32) << 20;

// A kept picture is known by the bytes it was decoded from and the size asked for, so that a
// changed file is never shown as it was.
QString keptKeyOf(const QByteArray& bytes, QSize requestedSize) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()) +
           QStringLiteral("/%1x%2").arg(requestedSize.width()).arg(requestedSize.height());
}

// A picture asked for wider than a kept one may be (a scene) is never kept, so its bytes are not
// hashed.
bool mayBeKept(QSize requestedSize) {
    return requestedSize.width() > 0 && requestedSize.width() <= KeptPictureFiles::kLargestSide;
}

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

PictureProvider::PictureProvider(std::shared_ptr<const AssetBundle> assets,
                                 std::optional<std::filesystem::path> keptFolder)
    : QQuickImageProvider(QQuickImageProvider::Texture), assets_(std::move(assets)) {
    if (keptFolder) kept_.emplace(std::move(*keptFolder), kDecoderRevision, kMostKeptBytes);
}

QUrl PictureProvider::assetUrl(const std::string& key) {
    return urlOf(kAssetKind, QString::fromStdString(key));
}

QUrl PictureProvider::fileUrl(const std::filesystem::path& file) {
    return urlOf(kFileKind, QString::fromStdU16String(file.u16string()));
}

QByteArray PictureProvider::bytesOf(const QString& id) const {
    // The first slash ends the kind; later ones belong to the value. An id without a slash gives
    // no bytes.
    const qsizetype slash = id.indexOf(u'/');
    if (slash < 0) return {};
    const QStringView kind = QStringView(id).left(slash);
    const QString value = QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8());
    if (kind == kAssetKind) {
        try {
            const std::string bytes = assets_->load(value.toStdString());
            // QByteArray copies the bytes here, so the result outlives the local string.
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
    const QByteArray bytes = bytesOf(id);
    const QString keptKey =
        kept_ && mayBeKept(requestedSize) ? keptKeyOf(bytes, requestedSize) : QString();
    QImage image = keptKey.isEmpty() ? QImage() : kept_->read(keptKey);
    if (image.isNull()) {
        image = decodeScaledPicture(bytes, requestedSize);
        if (!keptKey.isEmpty()) kept_->keep(keptKey, image);
    }
    if (size) *size = image.size();
    if (image.isNull()) return nullptr;
    return new OwnTexture(std::move(image));
}

}  // namespace snoopwick
