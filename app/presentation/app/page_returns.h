#pragma once

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app/app_export.h"

namespace snoopwick {

// What the open pages of the navigation owe their openers: for each page, whether it came in
// without movement (so that it leaves the same way) and, when its opener waits for it, the
// function to run with the page's result. A result for an opener that no longer exists is
// dropped. AppNavigation uses it around every push and pop; screens never see it.
class SNOOPWICK_APP_EXPORT PageReturns : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // `page` was just opened; `whenClosed(result)` runs when it closes while `opener` exists.
    Q_INVOKABLE void opened(QObject* page, bool still, QObject* opener, const QJSValue& whenClosed);
    // `page` is about to close: takes its entry aside and answers whether it came in still.
    Q_INVOKABLE bool closing(QObject* page);
    // The page taken aside is gone: hands `result` (undefined after a back button) to its opener.
    Q_INVOKABLE void closed(const QJSValue& result);
    // The page taken aside was replaced by `page`, which now owes its opener.
    Q_INVOKABLE void replacedBy(QObject* page, bool still);

private:
    struct Entry {
        bool still = false;
        QPointer<QObject> opener;
        QJSValue whenClosed;
    };

    QHash<QObject*, Entry> open_;
    std::optional<Entry> closing_;
};

}  // namespace snoopwick
