#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QQuickWindow;

namespace snoopwick::engine {

// For end-to-end tests, which see only pixels: when the environment variable
// SNOOPWICK_AUTOMATION_SNAPSHOT names a file, the engine writes there, a few times a second, a
// JSON list of the visible items that carry an automation key (their object name) with their
// place in the window, their text and, for grids, their columns. Nothing is written without the
// variable.
class AutomationSnapshot : public QObject {
public:
    static constexpr const char* kVariable = "SNOOPWICK_AUTOMATION_SNAPSHOT";

    AutomationSnapshot(QQuickWindow& window, QString path);

private:
    void write();

    QQuickWindow& window_;
    QString path_;
    QTimer timer_;
};

}  // namespace snoopwick::engine
