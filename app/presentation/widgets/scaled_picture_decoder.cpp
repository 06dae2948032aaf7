/*
 * Decodes picture bytes into a QImage, scaling during the decoding rather than after it. The
 * leading bytes choose the path: a WebP signature leads to libwebp, anything else to QImageReader.
 * Both paths get their target size from fitted, so they follow the same size rule.
 */
#include "widgets/scaled_picture_decoder.h"

#include <webp/decode.h>

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace snoopwick {

namespace {

// The full size scaled down to fit `bounds`, or the full size when it fits already.
QSize fitted(QSize full, QSize bounds) {
    double scale = 1.0;
    // The smaller ratio wins so that both sides fit: 1000 by 500 within 400 by 400 scales by 0.4
    // to 400 by 200.
    if (bounds.width() > 0) scale = std::min(scale, double(bounds.width()) / full.width());
    if (bounds.height() > 0) scale = std::min(scale, double(bounds.height()) / full.height());
    if (scale >= 1.0) return full;
    // A very flat picture keeps a side of 1: 2000 by 3 at a width of 100 would otherwise round to
    // a height of 0.
    return QSize(std::max(1, int(std::lround(full.width() * scale))),
                 std::max(1, int(std::lround(full.height() * scale))));
}

bool isWebP(const QByteArray& bytes) {
    // RIFF also holds other formats, such as WAV, so the form type at bytes 8 to 11 has to match
    // too.
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
}

QImage decodeWebP(const QByteArray& bytes, QSize bounds) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const auto size = static_cast<size_t>(bytes.size());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, size, &config.input) != VP8_STATUS_OK)
        return {};
    const QSize full(config.input.width, config.input.height);
    const QSize target = fitted(full, bounds);
    if (target != full) {
        config.options.use_scaling = 1;
        config.options.scaled_width = target.width();
        config.options.scaled_height = target.height();
    }
    // Decode straight into the image's memory, premultiplied BGRA being Qt's ARGB32 layout here.
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the BGRA layout below assumes little endian");
    config.output.colorspace = MODE_bgrA;
    // The image keeps owning this memory. WebPFreeDecBuffer leaves external memory alone, so the
    // call after decoding does not free the pixels.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = static_cast<int>(image.bytesPerLine());
    config.output.u.RGBA.size = static_cast<size_t>(image.sizeInBytes());
    const VP8StatusCode status = WebPDecode(data, size, &config);
    WebPFreeDecBuffer(&config.output);
    // A truncated file may have filled some rows before the error, so the partly drawn image is
    // dropped.
    if (status != VP8_STATUS_OK) return {};
    return image;
}

QImage decodeWithQt(const QByteArray& bytes, QSize bounds) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    if (full.isValid()) {
        const QSize target = fitted(full, bounds);
        // The scaled size has to be set before read(), which applies it.
        if (target != full) reader.setScaledSize(target);
    }
    return reader.read();
}

}  // namespace

QImage decodeScaledPicture(const QByteArray& bytes, QSize bounds) {
    return isWebP(bytes) ? decodeWebP(bytes, bounds) : decodeWithQt(bytes, bounds);
}

}  // namespace snoopwick
