#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"

namespace snoopwick {

// The maze's square and its arrow pad in the space that the puzzle screen leaves them: the pad
// goes below the square, or beside it when that makes the square bigger (a wide, short window).
// The side is the smaller of the width and the height left for the square, within the theme's
// maze limits; without a height (0) only the width counts.
class SNOOPWICK_APP_EXPORT MazeFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY changed)
    Q_PROPERTY(qreal availableHeight READ availableHeight WRITE setAvailableHeight NOTIFY changed)
    Q_PROPERTY(qreal side READ side NOTIFY changed)
    Q_PROPERTY(bool padBeside READ padBeside NOTIFY changed)

public:
    explicit MazeFit(QObject* parent = nullptr) : QObject(parent) {}

    qreal availableWidth() const { return width_; }
    void setAvailableWidth(qreal width);
    qreal availableHeight() const { return height_; }
    void setAvailableHeight(qreal height);

    qreal side() const;
    bool padBeside() const;

signals:
    void changed();

private:
    // The square's side with the pad below it, and with the pad beside it, before the limits.
    qreal sideAbove() const;
    qreal sideBeside() const;

    qreal width_ = 0;
    qreal height_ = 0;
};

}  // namespace snoopwick
