#include "engine/automation_snapshot.h"

#include <QAccessible>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <chrono>

namespace snoopwick::engine {

namespace {

// QQuickImageBase::Status::Loading; the class itself is not public.
constexpr int kImageLoading = 2;

struct Snapshot {
    QJsonArray items;
    bool busy = false;
    int picturesLoading = 0;
    QJsonObject records;
};

QJsonObject describe(QQuickItem* item) {
    const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QJsonObject entry{{QStringLiteral("key"), item->objectName()},
                      {QStringLiteral("x"), place.x()},
                      {QStringLiteral("y"), place.y()},
                      {QStringLiteral("width"), place.width()},
                      {QStringLiteral("height"), place.height()},
                      {QStringLiteral("enabled"), item->isEnabled()},
                      {QStringLiteral("focused"), item->hasActiveFocus()},
                      {QStringLiteral("tabStop"), item->activeFocusOnTab()}};
    const QVariant text = item->property("text");
    if (text.typeId() == QMetaType::QString) entry.insert(QStringLiteral("text"), text.toString());
    const QVariant columns = item->property("columns");
    if (columns.typeId() == QMetaType::Int)
        entry.insert(QStringLiteral("columns"), columns.toInt());
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item)) {
        // What a screen reader says of it, when that is more than its text (", pinned").
        const QString name = accessible->text(QAccessible::Name);
        if (!name.isEmpty() && name != entry.value(QStringLiteral("text")).toString())
            entry.insert(QStringLiteral("name"), name);
        const QAccessible::State state = accessible->state();
        if (state.checkable) entry.insert(QStringLiteral("checked"), bool(state.checked));
    }
    return entry;
}

// Hidden items count for pictures only: a picture often loads out of sight before it is shown.
void collect(QQuickItem* item, bool shown, Snapshot& out) {
    shown = shown && item->isVisible();
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == kImageLoading)
        ++out.picturesLoading;
    if (shown) {
        // A page stack reports itself busy while a page slides in or out.
        const QVariant busy = item->property("busy");
        if (busy.typeId() == QMetaType::Bool && busy.toBool()) out.busy = true;
        if (!item->objectName().isEmpty()) out.items.append(describe(item));
        QVariant records = item->property("automationRecord");
        // A property declared in QML as `var` holds its map as a JavaScript value.
        if (records.metaType() == QMetaType::fromType<QJSValue>())
            records = records.value<QJSValue>().toVariant();
        if (records.typeId() == QMetaType::QVariantMap) {
            const QJsonObject entries = QJsonObject::fromVariantMap(records.toMap());
            for (auto entry = entries.begin(); entry != entries.end(); ++entry)
                out.records.insert(entry.key(), entry.value());
        }
    }
    for (QQuickItem* child : item->childItems()) collect(child, shown, out);
}

}  // namespace

AutomationSnapshot::AutomationSnapshot(QQuickWindow& window, QString path)
    : window_(window), path_(std::move(path)) {
    timer_.setInterval(std::chrono::milliseconds(150));
    connect(&timer_, &QTimer::timeout, this, &AutomationSnapshot::write);
    timer_.start();
}

void AutomationSnapshot::write() {
    Snapshot snapshot;
    collect(window_.contentItem(), true, snapshot);
    // Whole files only: a reader never sees half a list.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return;
    QJsonObject written = snapshot.records;
    written.insert(QStringLiteral("serial"), ++serial_);
    written.insert(QStringLiteral("busy"), snapshot.busy);
    written.insert(QStringLiteral("picturesLoading"), snapshot.picturesLoading);
    written.insert(QStringLiteral("items"), snapshot.items);
    file.write(QJsonDocument(written).toJson(QJsonDocument::Compact));
    file.commit();
}

}  // namespace snoopwick::engine
