#include "engine/automation_snapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <chrono>

namespace snoopwick::engine {

namespace {

void collect(QQuickItem* item, QJsonArray& out) {
    if (!item->isVisible()) return;
    if (!item->objectName().isEmpty()) {
        const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QJsonObject entry{{QStringLiteral("key"), item->objectName()},
                          {QStringLiteral("x"), place.x()},
                          {QStringLiteral("y"), place.y()},
                          {QStringLiteral("width"), place.width()},
                          {QStringLiteral("height"), place.height()},
                          {QStringLiteral("enabled"), item->isEnabled()}};
        const QVariant text = item->property("text");
        if (text.typeId() == QMetaType::QString)
            entry.insert(QStringLiteral("text"), text.toString());
        const QVariant columns = item->property("columns");
        if (columns.typeId() == QMetaType::Int)
            entry.insert(QStringLiteral("columns"), columns.toInt());
        out.append(entry);
    }
    for (QQuickItem* child : item->childItems()) collect(child, out);
}

}  // namespace

AutomationSnapshot::AutomationSnapshot(QQuickWindow& window, QString path)
    : window_(window), path_(std::move(path)) {
    timer_.setInterval(std::chrono::milliseconds(150));
    connect(&timer_, &QTimer::timeout, this, &AutomationSnapshot::write);
    timer_.start();
}

void AutomationSnapshot::write() {
    QJsonArray items;
    collect(window_.contentItem(), items);
    // Whole files only: a reader never sees half a list.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("items"), items}})
                   .toJson(QJsonDocument::Compact));
    file.commit();
}

}  // namespace snoopwick::engine
