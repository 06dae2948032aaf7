/*
 * Runs one dialog's challenge against a limiter that outlives it. open() draws a challenge, and
 * submit() either passes or records the miss and draws another. The lock itself is never stored
 * here: locked() asks the limiter with the current time, and a one-second timer merely makes the
 * bindings ask again.
 */
#include "screens/parent/parent_gate_view_model.h"

#include <chrono>

namespace snoopwick {

ParentGateViewModel::ParentGateViewModel(QObject* parent) : ViewModel(parent) {
    tick_.setInterval(std::chrono::seconds(1));
    connect(&tick_, &QTimer::timeout, this, &ParentGateViewModel::tick);
}

void ParentGateViewModel::attach(Providers& registry) {
    clock_ = &registry.clock();
    random_ = &registry.secureRandom();
    limiter_ = &registry.adultGateLimiter();
}

QString ParentGateViewModel::words() const {
    return QString::fromStdString(challenge_.words);
}

bool ParentGateViewModel::locked() const {
    return limiter_ && limiter_->isLocked(clock_->now());
}

QString ParentGateViewModel::lockMessage() const {
    if (!locked()) return {};
    // Rounded up, so that the countdown starts at 30 when the lock begins and ends at 1.
    const auto left = std::chrono::ceil<std::chrono::seconds>(limiter_->remaining(clock_->now()));
    return QStringLiteral("Too many tries. Please wait %1 seconds.").arg(left.count());
}

void ParentGateViewModel::setAnswer(const QString& answer) {
    if (answer == answer_) return;
    answer_ = answer;
    emit answerChanged();
}

void ParentGateViewModel::open() {
    if (!limiter_) return;
    challenge_ = AdultGateChallenge::random(*random_);
    errorText_.clear();
    passed_ = false;
    setAnswer(QString());
    if (locked()) tick_.start();
    emit changed();
}

bool ParentGateViewModel::submit() {
    if (!limiter_ || locked()) return false;
    if (challenge_.check(answer_.toStdString())) {
        limiter_->recordSuccess();
        passed_ = true;
        emit changed();
        return true;
    }
    setAnswer(QString());
    limiter_->recordMiss(clock_->now());
    errorText_ = QStringLiteral("That is not right. Please try again.");
    challenge_ = AdultGateChallenge::random(*random_);
    // The miss just recorded may have begun a lock, so the timer starts here as well as in open().
    if (locked()) tick_.start();
    emit changed();
    return false;
}

void ParentGateViewModel::close() {
    tick_.stop();
}

void ParentGateViewModel::tick() {
    if (!locked()) tick_.stop();
    // Emitted on the last tick too, or the view would not learn that the lock has ended.
    emit changed();
}

}  // namespace snoopwick
