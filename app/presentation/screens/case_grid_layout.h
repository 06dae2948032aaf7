#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "app/app_export.h"

namespace snoopwick {

// The case grid of one pack for the width available to it: how wide it is, how many columns it
// has and how big each card is.
class SNOOPWICK_APP_EXPORT CaseGridLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY changed)
    Q_PROPERTY(qreal gridWidth READ gridWidth NOTIFY changed)
    Q_PROPERTY(int columns READ columns NOTIFY changed)
    Q_PROPERTY(qreal spacing READ spacing CONSTANT)
    Q_PROPERTY(qreal cardWidth READ cardWidth NOTIFY changed)
    Q_PROPERTY(qreal cardHeight READ cardHeight NOTIFY changed)

public:
    explicit CaseGridLayout(QObject* parent = nullptr) : QObject(parent) {}

    qreal availableWidth() const { return available_; }
    void setAvailableWidth(qreal width);
    qreal gridWidth() const;
    int columns() const;
    qreal spacing() const;
    qreal cardWidth() const;
    qreal cardHeight() const;

signals:
    void changed();

private:
    qreal available_ = 0;
};

}  // namespace snoopwick
