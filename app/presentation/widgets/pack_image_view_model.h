#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <memory>

#include "app/app_export.h"
#include "domain/models/case_pack.h"

Q_DECLARE_METATYPE(std::shared_ptr<const snoopwick::CasePack>)

namespace snoopwick {

// What PackImage shows: which picture to load and at what width, and whether the box shows the
// picture, the loading fill or the fallback. The old picture stays until the new one is ready.
class SNOOPWICK_APP_EXPORT PackImageViewModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PackImageModel)

    // A std::shared_ptr<const CasePack>, as the library hands packs out.
    Q_PROPERTY(QVariant pack READ pack WRITE setPack NOTIFY inputsChanged)
    // Relative to the pack's root, "/"-separated; empty when the picture is absent.
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY inputsChanged)
    // Physical pixels; 0 decodes at the width that the window needs.
    Q_PROPERTY(int decodeWidth READ decodeWidth WRITE setDecodeWidth NOTIFY inputsChanged)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY inputsChanged)
    // Decoded at the width of the box that the picture fills rather than the window's, and never
    // wider than `decodeWidth` when that is given: nothing is loaded until the box has a width.
    Q_PROPERTY(bool decodesAtBoxWidth READ decodesAtBoxWidth WRITE setDecodesAtBoxWidth NOTIFY
                   inputsChanged)
    Q_PROPERTY(qreal boxWidth READ boxWidth WRITE setBoxWidth NOTIFY inputsChanged)
    Q_PROPERTY(
        qreal devicePixelRatio READ devicePixelRatio WRITE setDevicePixelRatio NOTIFY inputsChanged)

    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
    Q_PROPERTY(int decodedWidth READ decodedWidth NOTIFY sourceChanged)
    // The picture on screen, with the width it was decoded at (kept until a new one is ready).
    Q_PROPERTY(QUrl shownSource READ shownSource NOTIFY displayChanged)
    Q_PROPERTY(int shownDecodedWidth READ shownDecodedWidth NOTIFY displayChanged)
    Q_PROPERTY(bool showsFallback READ showsFallback NOTIFY displayChanged)
    Q_PROPERTY(bool showsLoadingFill READ showsLoadingFill NOTIFY displayChanged)

public:
    explicit PackImageViewModel(QObject* parent = nullptr);

    QVariant pack() const { return QVariant::fromValue(pack_); }
    void setPack(const QVariant& pack);
    QString path() const { return path_; }
    void setPath(const QString& path);
    int decodeWidth() const { return decodeWidth_; }
    void setDecodeWidth(int width);
    qreal windowWidth() const { return windowWidth_; }
    void setWindowWidth(qreal width);
    qreal devicePixelRatio() const { return devicePixelRatio_; }
    bool decodesAtBoxWidth() const { return decodesAtBoxWidth_; }
    void setDecodesAtBoxWidth(bool atBoxWidth);
    qreal boxWidth() const { return boxWidth_; }
    void setBoxWidth(qreal width);
    void setDevicePixelRatio(qreal ratio);

    QUrl source() const { return source_; }
    int decodedWidth() const { return decodedWidth_; }
    QUrl shownSource() const { return shownSource_; }
    int shownDecodedWidth() const { return shownDecodedWidth_; }
    bool showsFallback() const { return (source_.isEmpty() && !waitsForBox()) || failed_; }
    bool showsLoadingFill() const { return !showsFallback() && shownSource_.isEmpty(); }

    // The view reports how loading `source` at `decodedWidth` ended; reports about an older
    // source are ignored.
    Q_INVOKABLE void pictureReady(const QUrl& source);
    Q_INVOKABLE void pictureFailed(const QUrl& source);

signals:
    void inputsChanged();
    void sourceChanged();
    void displayChanged();

private:
    void recompute();
    bool waitsForBox() const { return decodesAtBoxWidth_ && boxWidth_ <= 0; }
    QUrl sourceFor() const;

    std::shared_ptr<const CasePack> pack_;
    QString path_;
    int decodeWidth_ = 0;
    qreal windowWidth_ = 0;
    qreal devicePixelRatio_ = 1;
    bool decodesAtBoxWidth_ = false;
    qreal boxWidth_ = 0;

    QUrl source_;
    int decodedWidth_ = 0;
    QUrl shownSource_;
    int shownDecodedWidth_ = 0;
    bool failed_ = false;
};

}  // namespace snoopwick
