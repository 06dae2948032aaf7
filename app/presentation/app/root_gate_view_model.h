#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace snoopwick {

// The root flow: the welcome screen until the player has been through it once, then the case
// board for good, in the same place (there is nothing to go back to).
class RootGateViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool onboarded READ onboarded NOTIFY onboardedChanged)

public:
    // The stored onboarded flag: `read` gives it, `store` stores true and throws when it cannot.
    struct OnboardedFlag {
        std::function<bool()> read;
        std::function<void()> store;
    };

    explicit RootGateViewModel(QObject* parent = nullptr);

    // QML's gate takes the flag from the registry; a test hands one in.
    void setFlag(OnboardedFlag flag) { flag_ = std::move(flag); }

    // Read from the store the first time it is asked for, then kept.
    bool onboarded() const;

    // The welcome screen's onStart: stores the flag, then the board replaces the welcome screen.
    // When storing fails nothing changes and the result is false.
    Q_INVOKABLE bool finishWelcome();

    // Services are taken before any binding reads the model.
    void classBegin() override;
    void componentComplete() override {}

signals:
    void onboardedChanged();

private:
    OnboardedFlag flag_;
    mutable std::optional<bool> onboarded_;
};

}  // namespace snoopwick
