#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"

namespace snoopwick {

// Tab walks a list's delegates in the order in which they stand among the list's items, and a
// virtualised list makes and reuses its delegates in any order. A delegate that joins the list
// takes its place between the delegates of the rows before and after it.
class SNOOPWICK_APP_EXPORT TabOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Moves `item` right after `before`, or else right before `after`; a neighbour that is
    // missing or not a sibling of `item` is passed over.
    Q_INVOKABLE void place(QQuickItem* item, QQuickItem* before, QQuickItem* after) const;
};

}  // namespace snoopwick
