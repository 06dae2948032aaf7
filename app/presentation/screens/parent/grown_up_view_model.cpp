/*
 * Passes a screen's questions on to its dialog model and turns its toasts into a signal that QML
 * can show.
 */
#include "screens/parent/grown_up_view_model.h"

namespace snoopwick {

GrownUpViewModel::GrownUpViewModel(QObject* parent) : ViewModel(parent) {}

void GrownUpViewModel::ask(Question question, Answered answered) {
    question_.ask(std::move(question), std::move(answered));
}

void GrownUpViewModel::showToast(const std::string& message, bool error) {
    emit toastRequested(QString::fromStdString(message), error);
}

}  // namespace snoopwick
