#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"

namespace snoopwick {

// The briefing's and the investigation's layout for the space available to them: no wider than
// their limit, centred; from the theme's two-column width on, the scene takes 3 parts and the
// text 2 parts of one row, a gap apart; below it the text stands under the scene. A short window
// puts them side by side from a narrower width too, once a scene as wide as the page would take
// more than half the height; and a scene beside the text is never taller than the height
// available to it (the text then takes the rest of the row).
class SNOOPWICK_APP_EXPORT TwoColumnLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY changed)
    Q_PROPERTY(qreal maxWidth READ maxWidth WRITE setMaxWidth NOTIFY changed)
    // The height for the scene; 0: only the width counts.
    Q_PROPERTY(qreal availableHeight READ availableHeight WRITE setAvailableHeight NOTIFY changed)
    Q_PROPERTY(qreal width READ width NOTIFY changed)
    Q_PROPERTY(bool sideBySide READ sideBySide NOTIFY changed)
    Q_PROPERTY(qreal gap READ gap CONSTANT)
    // The scene's and the text's widths: their parts of one row, or the whole width each.
    Q_PROPERTY(qreal leadingWidth READ leadingWidth NOTIFY changed)
    Q_PROPERTY(qreal trailingWidth READ trailingWidth NOTIFY changed)

public:
    explicit TwoColumnLayout(QObject* parent = nullptr) : QObject(parent) {}

    qreal availableWidth() const { return available_; }
    void setAvailableWidth(qreal width);
    qreal maxWidth() const { return max_; }
    void setMaxWidth(qreal width);
    qreal availableHeight() const { return availableHeight_; }
    void setAvailableHeight(qreal height);
    qreal width() const;
    bool sideBySide() const;
    qreal gap() const;
    qreal leadingWidth() const;
    qreal trailingWidth() const;

signals:
    void changed();

private:
    qreal available_ = 0;
    qreal max_ = 0;
    qreal availableHeight_ = 0;
};

}  // namespace snoopwick
