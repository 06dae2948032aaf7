/*
 * Carries each step of the rules to the view, the wake timer and the screen.
 */
#include "puzzles/puzzle_view_model.h"

namespace snoopwick {

PuzzleViewModel::PuzzleViewModel(PuzzlePlay& play, QObject* parent)
    : QObject(parent), play_(play) {
    useTimer(std::make_unique<QtWakeTimer>());
}

void PuzzleViewModel::useTimer(std::unique_ptr<WakeTimer> timer) {
    wakeTimer_ = std::move(timer);
    connect(wakeTimer_.get(), &WakeTimer::fired, this, [this] { apply(play_.wake()); });
}

void PuzzleViewModel::showHintLevel(int level) { apply(play_.showHintLevel(level)); }

void PuzzleViewModel::apply(const PlayStep& step) {
    // Refreshed before the signals, so that listeners read the new state.
    refresh();
    emit changed();
    // A step without wakeAfter leaves a pending wake running.
    if (step.wakeAfter) wakeTimer_->start(*step.wakeAfter);
    if (step.feedback || step.solved) emit moved(step);
}

}  // namespace snoopwick
