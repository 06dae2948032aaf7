/*
 * Wraps a single-shot QTimer, passing its timeout on as fired().
 */
#include "puzzles/wake_timer.h"

namespace snoopwick {

QtWakeTimer::QtWakeTimer(QObject* parent) : WakeTimer(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &WakeTimer::fired);
}

}  // namespace snoopwick
