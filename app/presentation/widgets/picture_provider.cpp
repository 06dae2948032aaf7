#include "widgets/picture_provider.h"

#include <QFile>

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

}  // namespace

PictureProvider::PictureProvider(std::shared_ptr<const AssetBundle> assets)
    : QQuickImageProvider(QQuickImageProvider::Image), assets_(std::move(assets)) {}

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

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QImage image = decodeScaledPicture(bytesOf(id), requestedSize);
    if (size) *size = image.size();
    return image;
}

}  // namespace snoopwick
