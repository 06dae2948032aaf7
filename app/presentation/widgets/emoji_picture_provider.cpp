/*
 * Answers picture requests from three places in turn: the hash in memory, the kept files, and
 * drawing with the font. What a later place yields goes into the hash, and a fresh drawing is also
 * handed to the files. The mutex covers the hash and the making of the file store, but not reading
 * or drawing, so a slow picture does not hold up other requests.
 */
#include "widgets/emoji_picture_provider.h"

#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QMutexLocker>
#include <QPainter>
#include <QRawFont>
#include <QUrl>
#include <cmath>

namespace snoopwick {

namespace {

constexpr int kDefaultPixelSize = 32;
// About a thousand pictures of a line's size.
constexpr std::uintmax_t kMostKeptBytes = std::uintmax_t(16) << 20;

// The font's "head" table holds its revision, checksum and time of last change, so its hash
// changes whenever the font file does.
QString revisionOf(const QString& family) {
    const QByteArray head = QRawFont::fromFont(QFont(family)).fontTable("head");
    return QString::fromLatin1(
        QCryptographicHash::hash(head, QCryptographicHash::Sha1).toHex().left(16));
}

}  // namespace

EmojiPictureProvider::EmojiPictureProvider(QString family,
                                           std::optional<std::filesystem::path> keptFolder)
    : QQuickImageProvider(QQuickImageProvider::Image),
      family_(std::move(family)),
      keptFolder_(std::move(keptFolder)) {}

QImage EmojiPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const int pixelSize = requestedSize.height() > 0 ? requestedSize.height() : kDefaultPixelSize;
    // The id stays percent-encoded in the key; it is decoded only for drawing.
    const QString key = QString::number(pixelSize) + u'/' + id;
    QImage picture;
    const KeptPictureFiles* files = nullptr;
    {
        QMutexLocker lock(&mutex_);
        const auto found = pictures_.constFind(key);
        if (found != pictures_.constEnd()) picture = *found;
        // The pointer is used after the lock is released, which works because the store is made
        // once and never replaced.
        if (picture.isNull() && !id.isEmpty()) files = this->files();
    }
    if (picture.isNull() && !id.isEmpty()) {
        if (files) picture = files->read(key);
        if (picture.isNull()) {
            picture = draw(QUrl::fromPercentEncoding(id.toUtf8()), pixelSize);
            if (files) files->keep(key, picture);
        }
        QMutexLocker lock(&mutex_);
        // Two threads that miss the same key at once both draw it; the second insert just replaces
        // the first picture.
        pictures_.insert(key, picture);
    }
    if (size) *size = picture.size();
    return picture;
}

// Called with the mutex held.
const KeptPictureFiles* EmojiPictureProvider::files() {
    if (!files_ && keptFolder_) files_.emplace(*keptFolder_, revisionOf(family_), kMostKeptBytes);
    return files_ ? &*files_ : nullptr;
}

QImage EmojiPictureProvider::draw(const QString& emoji, int pixelSize) const {
    QFont font(family_);
    font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font);
    // At least one pixel each way: a text without advance would otherwise give a null image, which
    // cannot be painted on.
    const QSize extent(std::max(1, static_cast<int>(std::ceil(metrics.horizontalAdvance(emoji)))),
                       std::max(1, static_cast<int>(std::ceil(metrics.height()))));
    QImage picture(extent, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The point is the left end of the baseline, so the ascent puts the line's top at the
    // picture's top.
    painter.drawText(QPointF(0, metrics.ascent()), emoji);
    return picture;
}

}  // namespace snoopwick
