#pragma once

#include <QImage>
#include <QQuickItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"

namespace snoopwick {

// A puzzle tile's face and border in one of the tile looks (a TileState value), drawn from a
// nine-patch picture of the look: nine textured quads, where a Rectangle with rounded,
// antialiased, bordered corners costs hundreds of vertices per tile, which a software renderer
// feels on a page of thirty tiles. A change of look blends the old face into the new over
// Theme.faceChangeMs, as a colour animation of the face would.
class SNOOPWICK_APP_EXPORT TileFace : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int look READ look WRITE setLook NOTIFY lookChanged)

public:
    explicit TileFace(QQuickItem* parent = nullptr);

    int look() const { return look_; }
    void setLook(int look);

signals:
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    int look_ = 0;
    int blendingFrom_ = -1;  // the look that the face is blending out of, -1 when none
    qreal blend_ = 1;        // how far the new look has come in, 0 to 1
    QVariantAnimation blending_;
};

// The nine-patch picture of a look at a pixel density: the face with its border and rounded
// corners, as large as two corners and two pixels between them (in device-independent pixels).
SNOOPWICK_APP_EXPORT QImage tileFacePicture(int look, qreal devicePixelRatio);

// How far the picture's corners reach in from each side (device-independent pixels).
SNOOPWICK_APP_EXPORT qreal tileFaceCorner();

}  // namespace snoopwick
