#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QQuickWindow;

namespace snoopwick::engine {

// For end-to-end tests, which see only pixels: when the environment variable
// SNOOPWICK_AUTOMATION_SNAPSHOT names a file, the engine writes there, a few times a second, a
// JSON list of the visible items that carry an automation key (their object name) with their
// place in the window, their text, whether they have the keyboard focus or Tab stops at them,
// whether they are checked and what they are called (as screen readers hear them) and, for grids,
// their columns. Beside the list: a serial that grows with every write, whether a page is still
// moving in or out, and how many pictures are still loading, so that a test waits for a condition
// instead of a guessed time. A shown item may add records of its own beside them through a property
// `automationRecord`, a map from key to value (the puzzle screen shows its puzzle so). Nothing is
// written without the variable.
class AutomationSnapshot : public QObject {
public:
    static constexpr const char* kVariable = "SNOOPWICK_AUTOMATION_SNAPSHOT";

    AutomationSnapshot(QQuickWindow& window, QString path);

private:
    void write();

    QQuickWindow& window_;
    QString path_;
    QTimer timer_;
    qint64 serial_ = 0;
};

}  // namespace snoopwick::engine
