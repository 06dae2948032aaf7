#include "puzzles/tile_face.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QQuickWindow>
#include <QSGNinePatchNode>
#include <QSGOpacityNode>
#include <algorithm>
#include <cmath>

#include "core/theme.h"

namespace snoopwick {
namespace {

const TileLook& lookAt(int look) {
    const auto& looks = theme().tileLooks;
    return looks[static_cast<std::size_t>(std::clamp(look, 0, static_cast<int>(looks.size()) - 1))];
}

// The new face, and the old one fading out above it while the look changes. Both nodes are made
// with the face and only change after (a node added after the first frame lands in the wrong
// place on Qt 6.4's software backend), and the old face is hidden by having no area rather than
// by a zero opacity, which that backend does not draw again once the opacity comes back.
class FaceNode : public QSGNode {
public:
    explicit FaceNode(QQuickWindow* window)
        : face(window->createNinePatchNode()), fading(window->createNinePatchNode()) {
        appendChildNode(face);
        appendChildNode(fade);
        fade->appendChildNode(fading);
    }

    QSGNinePatchNode* const face;
    QSGOpacityNode* const fade = new QSGOpacityNode;
    QSGNinePatchNode* const fading;
    int faceLook = -1, fadingLook = -1;
    qreal ratio = 0;
};

void show(QSGNinePatchNode* node, int& shownLook, int look, QQuickWindow* window, qreal ratio,
          bool ratioChanged, const QRectF& bounds) {
    if (shownLook != look || ratioChanged) {
        node->setTexture(window->createTextureFromImage(tileFacePicture(look, ratio),
                                                        QQuickWindow::TextureCanUseAtlas));
        shownLook = look;
    }
    // Corners are not drawn into an empty rectangle either.
    const qreal corner = bounds.isEmpty() ? 0 : tileFaceCorner();
    node->setBounds(bounds);
    node->setDevicePixelRatio(ratio);
    node->setPadding(corner, corner, corner, corner);
    node->update();
}

}  // namespace

qreal tileFaceCorner() {
    return theme().lengths.tileRadius + 1;
}

QImage tileFacePicture(int look, qreal devicePixelRatio) {
    // Drawn once per look and density for the whole program; faces are made on the render thread.
    static QMutex mutex;
    static QHash<QString, QImage> pictures;
    const QString key = QString::number(look) + u'@' + QString::number(devicePixelRatio);
    QMutexLocker lock(&mutex);
    if (const auto found = pictures.constFind(key); found != pictures.constEnd()) return *found;

    const TileLook& shown = lookAt(look);
    // Two corners and a band between them that the tile's size stretches (an empty band would
    // draw nothing between the corners on the software backend).
    const qreal side = 2 * tileFaceCorner() + 2;
    const int pixels = static_cast<int>(std::ceil(side * devicePixelRatio));
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(devicePixelRatio, devicePixelRatio);
    // The border lies inside the face's edge, as a Rectangle's does.
    const qreal half = shown.borderWidth / 2;
    const qreal radius = theme().lengths.tileRadius;
    painter.setPen(QPen(QColor::fromRgba(shown.border), shown.borderWidth));
    painter.setBrush(QColor::fromRgba(shown.face));
    painter.drawRoundedRect(QRectF(half, half, side - 2 * half, side - 2 * half), radius - half,
                            radius - half);
    painter.end();
    pictures.insert(key, picture);
    return picture;
}

TileFace::TileFace(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    blending_.setStartValue(0.0);
    blending_.setEndValue(1.0);
    blending_.setDuration(theme().durations.faceChangeMs);
    connect(&blending_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        blend_ = value.toReal();
        update();
    });
    connect(&blending_, &QVariantAnimation::finished, this, [this] {
        blendingFrom_ = -1;
        blend_ = 1;
        update();
    });
}

void TileFace::setLook(int look) {
    if (look == look_) return;
    if (isComponentComplete()) {
        blending_.stop();
        blendingFrom_ = look_;
        blend_ = 0;
        blending_.start();
    }
    look_ = look;
    update();
    emit lookChanged();
}

QSGNode* TileFace::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<FaceNode*>(old);
    if (!node) node = new FaceNode(window());
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const bool ratioChanged = ratio != node->ratio;
    node->ratio = ratio;
    show(node->face, node->faceLook, look_, window(), ratio, ratioChanged, boundingRect());
    // While nothing blends, the fading face keeps whatever it showed last, in no area.
    const bool blending = blendingFrom_ >= 0 && blend_ < 1;
    const int fadingLook = blending ? blendingFrom_ : node->fadingLook >= 0 ? node->fadingLook : look_;
    show(node->fading, node->fadingLook, fadingLook, window(), ratio, ratioChanged,
         blending ? boundingRect() : QRectF());
    node->fade->setOpacity(blending ? 1 - blend_ : 1);
    return node;
}

}  // namespace snoopwick
