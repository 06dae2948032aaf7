/*
 * Keeps one toast and a single-shot timer that closes it; showing another overwrites the first and
 * starts the time anew.
 */
#include "app/toast_controller.h"

namespace snoopwick {

ToastController::ToastController(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(kDefaultDisplayMs);
    connect(&timer_, &QTimer::timeout, this, &ToastController::dismiss);
}

void ToastController::showToast(const QString& message, bool error) {
    message_ = message;
    error_ = error;
    showing_ = true;
    // Grows even when text and error repeat, when the other properties alone would look unchanged.
    ++serial_;
    timer_.start();  // restarts: the old toast's time no longer counts
    emit changed();
    emit serialChanged();
}

void ToastController::dismiss() {
    timer_.stop();
    // A repeated dismissal emits nothing.
    if (!showing_) return;
    showing_ = false;
    emit changed();
}

void ToastController::setDisplayMs(int milliseconds) {
    if (milliseconds == timer_.interval()) return;
    timer_.setInterval(milliseconds);
    emit displayMsChanged();
}

}  // namespace snoopwick
