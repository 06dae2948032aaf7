#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

#include "app/app_export.h"

namespace snoopwick {

// The one timer of a puzzle view or a screen: a rule asks to be woken after a while, and a new
// request replaces the pending one. Tests put a hand-driven timer in its place (`useTimer`), so that they
// step through a turn-back or a peek without waiting for it.
class SNOOPWICK_APP_EXPORT WakeTimer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Fires once after `after`; forgets any earlier request.
    virtual void start(std::chrono::milliseconds after) = 0;

signals:
    void fired();
};

// The timer of the running game, on Qt's event loop.
class SNOOPWICK_APP_EXPORT QtWakeTimer : public WakeTimer {
    Q_OBJECT

public:
    explicit QtWakeTimer(QObject* parent = nullptr);

    void start(std::chrono::milliseconds after) override { timer_.start(after); }

private:
    QTimer timer_;
};

}  // namespace snoopwick
