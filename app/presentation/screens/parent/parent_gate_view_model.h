#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QTimer>

#include "app/app_export.h"
#include "app/view_model.h"
#include "domain/adult_gate.h"

namespace snoopwick {

// The grown-up gate dialog: a number in words to type in digits. Wrong answers go to the run's
// one limiter, so a lock holds across dialogs; while it holds, a countdown replaces the field.
class SNOOPWICK_APP_EXPORT ParentGateViewModel : public snoopwick::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString words READ words NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(QString lockMessage READ lockMessage NOTIFY changed)
    Q_PROPERTY(int answerLimit READ answerLimit CONSTANT)
    // What the grown-up typed so far; a miss clears it.
    Q_PROPERTY(QString answer READ answer WRITE setAnswer NOTIFY answerChanged)
    // Whether this dialog was passed, which the opener learns when it closes.
    Q_PROPERTY(bool passed READ passed NOTIFY changed)

public:
    static constexpr int kAnswerLimit = 3;  // characters in the field

    explicit ParentGateViewModel(QObject* parent = nullptr);

    QString words() const;
    QString errorText() const { return errorText_; }
    bool locked() const;
    QString lockMessage() const;
    int answerLimit() const { return kAnswerLimit; }
    QString answer() const { return answer_; }
    void setAnswer(const QString& answer);
    bool passed() const { return passed_; }

    // A fresh challenge, not passed and with nothing typed, for a dialog that opens; starts the
    // countdown when the gate is locked.
    Q_INVOKABLE void open();
    // Checks the answer; true when the grown-up passed. Does nothing while locked.
    Q_INVOKABLE bool submit();
    // Stops the countdown of a dialog that closed.
    Q_INVOKABLE void close();

signals:
    void changed();
    void answerChanged();

protected:
    // The run's clock, secure random source and its one limiter.
    void attach(Providers& registry) override;

private:
    void tick();

    const Clock* clock_ = nullptr;
    SecureRandom* random_ = nullptr;
    AdultGateLimiter* limiter_ = nullptr;
    AdultGateChallenge challenge_;
    QString errorText_;
    QString answer_;
    bool passed_ = false;
    QTimer tick_{this};  // redraws the countdown every second while locked
};

}  // namespace snoopwick
