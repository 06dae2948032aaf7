/*
 * Turns the inputs of one picture box into the URL and decode width to load, and tracks which
 * picture is on screen. Each setter drops an unchanged value and otherwise emits inputsChanged,
 * which runs recompute. The view loads the resulting source and answers through pictureReady or
 * pictureFailed; only a ready report replaces the shown picture.
 */
#include "widgets/pack_image_view_model.h"

#include <filesystem>
#include <optional>

#include "widgets/decode_width.h"
#include "widgets/picture_provider.h"

namespace snoopwick {

PackImageViewModel::PackImageViewModel(QObject* parent) : QObject(parent) {
    // Slots run in connection order, so handlers attached later already see the recomputed source
    // and width.
    connect(this, &PackImageViewModel::inputsChanged, this, &PackImageViewModel::recompute);
}

void PackImageViewModel::setPack(const QVariant& pack) {
    // A variant of another type yields a null pointer, which clears the pack; packs are compared
    // by pointer, not by content.
    auto value = pack.value<std::shared_ptr<const CasePack>>();
    if (value == pack_) return;
    pack_ = std::move(value);
    emit inputsChanged();
}

void PackImageViewModel::setPath(const QString& path) {
    if (path == path_) return;
    path_ = path;
    emit inputsChanged();
}

void PackImageViewModel::setDecodeWidth(int width) {
    if (width == decodeWidth_) return;
    decodeWidth_ = width;
    emit inputsChanged();
}

void PackImageViewModel::setWindowWidth(qreal width) {
    if (width == windowWidth_) return;
    windowWidth_ = width;
    emit inputsChanged();
}

void PackImageViewModel::setDevicePixelRatio(qreal ratio) {
    if (ratio == devicePixelRatio_) return;
    devicePixelRatio_ = ratio;
    emit inputsChanged();
}

void PackImageViewModel::setDecodesAtBoxWidth(bool atBoxWidth) {
    if (atBoxWidth == decodesAtBoxWidth_) return;
    decodesAtBoxWidth_ = atBoxWidth;
    emit inputsChanged();
}

void PackImageViewModel::setBoxWidth(qreal width) {
    if (width == boxWidth_) return;
    boxWidth_ = width;
    emit inputsChanged();
}

QUrl PackImageViewModel::sourceFor() const {
    if (!pack_ || path_.isEmpty() || waitsForBox()) return {};
    const std::string relative = path_.toStdString();
    if (pack_->origin == PackOrigin::bundled)
        return PictureProvider::assetUrl(pack_->root + "/" + relative);
    std::filesystem::path file(pack_->root);
    // Appending UTF-16 parts keeps non-ASCII names intact whatever the system's narrow encoding;
    // empty parts are dropped, so "a//b.png" adds "a", then "b.png".
    for (const QString& part : path_.split(u'/', Qt::SkipEmptyParts))
        file /= std::filesystem::path(part.toStdU16String());
    return PictureProvider::fileUrl(file);
}

void PackImageViewModel::recompute() {
    const QUrl source = sourceFor();
    const int width =
        decodesAtBoxWidth_
            ? decodeWidthForBox(boxWidth_, devicePixelRatio_,
                                decodeWidth_ > 0 ? std::optional(decodeWidth_) : std::nullopt)
            : decodeWidthFor(decodeWidth_ > 0 ? std::optional(decodeWidth_) : std::nullopt,
                             windowWidth_, devicePixelRatio_);
    // Input changes that leave both results alone neither reload the picture nor clear an earlier
    // failure.
    if (source == source_ && width == decodedWidth_) return;
    source_ = source;
    decodedWidth_ = width;
    failed_ = false;
    emit sourceChanged();
    emit displayChanged();
}

void PackImageViewModel::pictureReady(const QUrl& source) {
    // The width counts too: the same URL at 400 after 200 is a new picture to show.
    if (source != source_ || (source == shownSource_ && decodedWidth_ == shownDecodedWidth_))
        return;
    shownSource_ = source;
    shownDecodedWidth_ = decodedWidth_;
    failed_ = false;
    emit displayChanged();
}

void PackImageViewModel::pictureFailed(const QUrl& source) {
    if (source != source_) return;
    // shownSource_ keeps its value, yet showsFallback turns true, which also switches the loading
    // fill off.
    failed_ = true;
    emit displayChanged();
}

}  // namespace snoopwick
