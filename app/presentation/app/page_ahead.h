#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"

namespace snoopwick {

// A page made while the child is still on the page before it, so that the tap that opens it only
// has to show it: the briefing makes its investigation once it is drawn and read aloud, and "Start
// investigating!" hands the made page to the navigation.
//
// The page is made in the navigation's context, as the navigation makes a page from an address
// (it outlives the page that asked for it), and at the navigation's size, which it keeps. It is
// this object's until taken, and is deleted with it when never taken. Once taken it is the
// navigation's to show, and it is deleted as soon as the navigation lets go of it (a page handed
// over as an item returns to its former parent, none, when it leaves the stack).
class SNOOPWICK_APP_EXPORT PageAhead : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The navigation that will show the page.
    Q_PROPERTY(QQuickItem* navigation READ navigation WRITE setNavigation NOTIFY screenChanged)
    // The page to make: a file's address or a Component. A page made from another one is dropped.
    Q_PROPERTY(QVariant screen READ screen WRITE setScreen NOTIFY screenChanged)
    // Its properties, as the navigation would be given them.
    Q_PROPERTY(QVariantMap properties READ properties WRITE setProperties NOTIFY screenChanged)
    Q_PROPERTY(bool made READ made NOTIFY madeChanged)

public:
    using QObject::QObject;
    ~PageAhead() override;

    QQuickItem* navigation() const { return navigation_; }
    void setNavigation(QQuickItem* navigation);
    QVariant screen() const { return screen_; }
    void setScreen(const QVariant& screen);
    QVariantMap properties() const { return properties_; }
    void setProperties(const QVariantMap& properties);
    bool made() const { return !page_.isNull(); }

    // Makes the page now, unless it is made already. A page that cannot be made is left to the
    // navigation, which reports why as it would without this.
    Q_INVOKABLE void make();
    // What the navigation is to show: the made page, now the navigation's, or else `screen`.
    Q_INVOKABLE QVariant take();

signals:
    void screenChanged();
    void madeChanged();

private:
    void drop();

    QPointer<QQuickItem> navigation_;
    QVariant screen_;
    QVariantMap properties_;
    QPointer<QQuickItem> page_;
};

}  // namespace snoopwick
