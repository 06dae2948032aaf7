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

public:
    static constexpr int kAnswerLimit = 3;  // characters in the field

    explicit ParentGateViewModel(QObject* parent = nullptr);

    QString words() const;
    QString errorText() const { return errorText_; }
    bool locked() const;
    QString lockMessage() const;
    int answerLimit() const { return kAnswerLimit; }

    // A fresh challenge for a dialog that opens; starts the countdown when the gate is locked.
    Q_INVOKABLE void open();
    // Checks the typed answer; true when the grown-up passed. Does nothing while locked.
    Q_INVOKABLE bool submit(const QString& typed);
    // Stops the countdown of a dialog that closed.
    Q_INVOKABLE void close();

signals:
    void changed();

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
    QTimer tick_{this};  // redraws the countdown every second while locked
};

}  // namespace snoopwick
