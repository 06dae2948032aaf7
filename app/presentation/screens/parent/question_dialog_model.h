#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"
#include "application/grown_up_screen.h"

namespace snoopwick {

// The question dialog of a grown-ups' screen: what it asks while it is open, the tick box's
// state, and the answer that closing it gives. QuestionDialog.qml shows it.
class SNOOPWICK_APP_EXPORT QuestionDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each grown-ups' screen has its own question dialog")

    Q_PROPERTY(bool open READ open NOTIFY questionChanged)
    Q_PROPERTY(QString title READ title NOTIFY questionChanged)
    Q_PROPERTY(QString text READ text NOTIFY questionChanged)
    Q_PROPERTY(QString cancelLabel READ cancelLabel NOTIFY questionChanged)
    Q_PROPERTY(QString confirmLabel READ confirmLabel NOTIFY questionChanged)
    // The confirm button is red: it erases or removes something.
    Q_PROPERTY(bool destructive READ destructive NOTIFY questionChanged)
    Q_PROPERTY(bool hasTickBox READ hasTickBox NOTIFY questionChanged)
    Q_PROPERTY(QString tickLabel READ tickLabel NOTIFY questionChanged)
    Q_PROPERTY(QString tickHint READ tickHint NOTIFY questionChanged)
    Q_PROPERTY(bool ticked READ ticked WRITE setTicked NOTIFY tickedChanged)

public:
    using QObject::QObject;

    // Opens the dialog with the question, unticked; `answered` hears how it closed.
    void ask(Question question, GrownUpScreen::Answered answered);

    bool open() const { return static_cast<bool>(answered_); }
    QString title() const { return QString::fromStdString(question_.title); }
    QString text() const { return QString::fromStdString(question_.text); }
    QString cancelLabel() const { return QString::fromStdString(question_.cancelLabel); }
    QString confirmLabel() const { return QString::fromStdString(question_.confirmLabel); }
    bool destructive() const { return question_.destructive; }
    bool hasTickBox() const { return question_.tickBox.has_value(); }
    QString tickLabel() const;
    QString tickHint() const;
    bool ticked() const { return ticked_; }
    void setTicked(bool ticked);

    // The confirm button; anything else that closes the dialog (its cancel button, Escape, a
    // tap outside) cancels. Both do nothing while no question is open.
    Q_INVOKABLE void confirm() { close(true); }
    Q_INVOKABLE void cancel() { close(false); }

signals:
    void questionChanged();
    void tickedChanged();

private:
    void close(bool confirmed);

    Question question_;
    bool ticked_ = false;
    GrownUpScreen::Answered answered_;
};

}  // namespace snoopwick
