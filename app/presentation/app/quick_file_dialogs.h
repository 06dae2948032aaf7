#pragma once

#include <QQmlComponent>
#include <QString>
#include <QVariantMap>
#include <memory>

#include "platform/file_dialogs.h"

class QQmlEngine;
class QQuickWindow;

namespace snoopwick {

// The platform's file dialogs through Qt Quick Dialogs: the system's own dialog on Windows (and
// on Linux with a desktop theme that has one), Qt's own dialog inside the window elsewhere.
// Dialogs start in `startFolder`, the user's documents folder unless given. The dialog's QML (and
// with it Qt Quick Dialogs) is loaded when the first dialog opens, not while the game starts.
class QuickFileDialogs : public FileDialogs {
public:
    QuickFileDialogs(QQmlEngine& engine, QQuickWindow& window, QString startFolder = {});

    void chooseFileToOpen(const FileType& type, Chosen done) override;
    void chooseFileToSave(const std::string& suggestedName, const FileType& type,
                          Chosen done) override;

private:
    void show(QVariantMap properties, const FileType& type, Chosen done);

    QQmlEngine& engine_;
    QQuickWindow& window_;
    QString startFolder_;
    std::unique_ptr<QQmlComponent> component_;
};

}  // namespace snoopwick
