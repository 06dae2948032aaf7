#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"

namespace snoopwick {

// How scroll areas look across the game: an area that scrolls up and down gets the always-visible
// scrollbar (children and grown-ups see that there is more, and can drag it); one that scrolls
// sideways gets none. Everything else is Qt's standard desktop scrolling.
class SNOOPWICK_APP_EXPORT AppScrollBehavior : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE bool buildsScrollbar(Qt::Orientation scrollDirection) const {
        return scrollDirection == Qt::Vertical;
    }
};

}  // namespace snoopwick
