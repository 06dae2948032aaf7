/*
 * Holds one question and its callback. The stored callback doubles as the open flag: ask() sets
 * it, and close() clears it before delivering the answer.
 */
#include "screens/parent/question_dialog_model.h"

namespace snoopwick {

void QuestionDialogModel::ask(Question question, GrownUpScreen::Answered answered) {
    question_ = std::move(question);
    answered_ = std::move(answered);
    setTicked(false);
    emit questionChanged();
}

QString QuestionDialogModel::tickLabel() const {
    return question_.tickBox ? QString::fromStdString(question_.tickBox->label) : QString();
}

QString QuestionDialogModel::tickHint() const {
    return question_.tickBox ? QString::fromStdString(question_.tickBox->hint) : QString();
}

void QuestionDialogModel::setTicked(bool ticked) {
    if (ticked_ == ticked) return;
    ticked_ = ticked;
    emit tickedChanged();
}

void QuestionDialogModel::close(bool confirmed) {
    if (!answered_) return;
    const GrownUpScreen::Answered answered = std::move(answered_);
    // Cleared before the callback runs, so the callback can ask() the next question without it
    // being wiped afterwards.
    answered_ = nullptr;
    const Answer answer{confirmed, hasTickBox() && ticked_};
    emit questionChanged();
    answered(answer);
}

}  // namespace snoopwick
