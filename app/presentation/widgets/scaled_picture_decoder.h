#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace snoopwick {

// Decodes a picture no larger than `bounds` (a side of 0 or less is unbounded), keeping its
// aspect ratio and never enlarging it. WebP goes through libwebp's scaled decoder, because Qt's
// WebP reader decodes every pixel whatever size is asked for; other formats scale while Qt
// reads them. A null image when the bytes are not a picture.
QImage decodeScaledPicture(const QByteArray& bytes, QSize bounds);

}  // namespace snoopwick
