/*
 * Builds a page early from the current screen and properties, then gives it up once. The setters
 * discard a page made from older values, make() builds one, and take() returns it, or the plain
 * screen when there is none. They share page_, a QPointer that turns null by itself when the page
 * is destroyed.
 */
#include "app/page_ahead.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <memory>

namespace snoopwick {

namespace {

// Keeps `page` at the size of `navigation`, as the navigation does with the pages it makes.
void followSize(QQuickItem* page, QQuickItem* navigation) {
    page->setSize(navigation->size());
    QObject::connect(navigation, &QQuickItem::widthChanged, page,
                     [page, navigation] { page->setWidth(navigation->width()); });
    QObject::connect(navigation, &QQuickItem::heightChanged, page,
                     [page, navigation] { page->setHeight(navigation->height()); });
}

}  // namespace

PageAhead::~PageAhead() {
    drop();
}

void PageAhead::setNavigation(QQuickItem* navigation) {
    if (navigation == navigation_) return;
    drop();
    navigation_ = navigation;
    emit screenChanged();
}

void PageAhead::setScreen(const QVariant& screen) {
    if (screen == screen_) return;
    drop();
    screen_ = screen;
    emit screenChanged();
}

void PageAhead::setProperties(const QVariantMap& properties) {
    if (properties == properties_) return;
    drop();
    properties_ = properties;
    emit screenChanged();
}

void PageAhead::make() {
    QQmlEngine* engine = navigation_ ? qmlEngine(navigation_) : nullptr;
    if (page_ || !engine) return;
    // Null when the screen holds an address instead of a Component.
    QQmlComponent* component = screen_.value<QQmlComponent*>();
    std::unique_ptr<QQmlComponent> fromAddress;
    if (!component) {
        const QUrl address = screen_.toUrl();
        if (!address.isValid()) return;
        fromAddress = std::make_unique<QQmlComponent>(engine, address, QQmlComponent::PreferSynchronous);
        component = fromAddress.get();
    }
    // An address that is still loading or failed to load ends here with nothing made, so take()
    // returns the address.
    if (!component->isReady()) return;
    QQmlContext* context = component->creationContext();
    if (!context) context = qmlContext(navigation_);
    QObject* made = component->beginCreate(context);
    auto* page = qobject_cast<QQuickItem*>(made);
    if (!page) {
        delete made;
        return;
    }
    // Keeps the JavaScript garbage collector from deleting a page that C++ still holds.
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    page->setParent(this);
    component->setInitialProperties(page, properties_);
    // Sized before it completes, so that its text is laid out once, at the width it is shown at.
    followSize(page, navigation_);
    component->completeCreate();
    page_ = page;
    emit madeChanged();
}

QVariant PageAhead::take() {
    if (!page_) return screen_;
    QQuickItem* page = page_;
    // Forgotten before the handover, so a later drop() cannot delete the navigation's page and a
    // second take() returns the screen.
    page_.clear();
    page->setParent(nullptr);
    // This watches the visual parent, not the QObject parent cleared above; deletion is deferred
    // because the page is still emitting the signal.
    connect(page, &QQuickItem::parentChanged, page, [page](QQuickItem* parent) {
        if (!parent) page->deleteLater();
    });
    emit madeChanged();
    return QVariant::fromValue<QObject*>(page);
}

void PageAhead::drop() {
    if (!page_) return;
    // Deleting clears page_, so made() is already false when the signal goes out.
    delete page_.data();
    emit madeChanged();
}

}  // namespace snoopwick
