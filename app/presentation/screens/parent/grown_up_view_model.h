#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"
#include "app/view_model.h"
#include "application/grown_up_screen.h"
#include "screens/parent/question_dialog_model.h"
#include "support/lifetime.h"

namespace snoopwick {

// The view model of a grown-ups' screen: it asks in the screen's question dialog and tells in
// toasts (GrownUpPrompts.qml shows both). Work that it starts and that answers later (a dialog,
// a file, a worker) stops at once when the screen has gone.
class SNOOPWICK_APP_EXPORT GrownUpViewModel : public snoopwick::ViewModel, public GrownUpScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the grown-ups' screens' view models")
    Q_PROPERTY(snoopwick::QuestionDialogModel* question READ question CONSTANT)

public:
    explicit GrownUpViewModel(QObject* parent = nullptr);

    QuestionDialogModel* question() { return &question_; }

    void ask(Question question, Answered answered) override;
    void showToast(const std::string& message, bool error = false) override;

signals:
    void toastRequested(const QString& message, bool error);

protected:
    const Lifetime& lifetime() const { return lifetime_; }

private:
    QuestionDialogModel question_;
    Lifetime lifetime_;
};

}  // namespace snoopwick
