#include "puzzles/puzzle_view_model.h"

namespace snoopwick {

PuzzleViewModel::PuzzleViewModel(PuzzlePlay& play, QObject* parent)
    : QObject(parent), play_(play) {
    wakeTimer_.setSingleShot(true);
    connect(&wakeTimer_, &QTimer::timeout, this, [this] { apply(play_.wake()); });
}

void PuzzleViewModel::showHintLevel(int level) { apply(play_.showHintLevel(level)); }

void PuzzleViewModel::apply(const PlayStep& step) {
    refresh();
    emit changed();
    if (step.wakeAfter) wakeTimer_.start(*step.wakeAfter);
    if (step.feedback || step.solved) emit moved(step);
}

}  // namespace snoopwick
