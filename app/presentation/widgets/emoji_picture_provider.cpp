/*
 * Draws emoji with one font family and caches the pictures under a key of pixel size and id. A
 * request looks in the cache under the mutex, draws on a miss with the mutex free, then takes it
 * again to store the result.
 */
#include "widgets/emoji_picture_provider.h"

#include <QFontMetricsF>
#include <QMutexLocker>
#include <QPainter>
#include <QUrl>
#include <cmath>

namespace snoopwick {

namespace {

constexpr int kDefaultPixelSize = 32;

}  // namespace

EmojiPictureProvider::EmojiPictureProvider(QString family)
    : QQuickImageProvider(QQuickImageProvider::Image), family_(std::move(family)) {}

QImage EmojiPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const int pixelSize = requestedSize.height() > 0 ? requestedSize.height() : kDefaultPixelSize;
    const QString key = QString::number(pixelSize) + u'/' + id;
    QImage picture;
    {
        QMutexLocker lock(&mutex_);
        const auto found = pictures_.constFind(key);
        if (found != pictures_.constEnd()) picture = *found;
    }
    // Two threads that miss the same key at once both draw it, and the later insert replaces an
    // equal picture.
    if (picture.isNull() && !id.isEmpty()) {
        picture = draw(QUrl::fromPercentEncoding(id.toUtf8()), pixelSize);
        QMutexLocker lock(&mutex_);
        pictures_.insert(key, picture);
    }
    if (size) *size = picture.size();
    return picture;
}

QImage EmojiPictureProvider::draw(const QString& emoji, int pixelSize) const {
    QFont font(family_);
    font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font);
    // A QImage with a side of 0 is null and cannot be painted on, hence the minimum of 1. Rounding
    // up keeps a fractional advance: 37.2 gives 38.
    const QSize extent(std::max(1, static_cast<int>(std::ceil(metrics.horizontalAdvance(emoji)))),
                       std::max(1, static_cast<int>(std::ceil(metrics.height()))));
    QImage picture(extent, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // drawText places the baseline, so moving down by the ascent puts the top of the line at the
    // picture's top edge.
    painter.drawText(QPointF(0, metrics.ascent()), emoji);
    return picture;
}

}  // namespace snoopwick
