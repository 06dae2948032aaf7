#pragma once

#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app/app_export.h"
#include "app/view_model.h"

namespace snoopwick {

// The root flow: the welcome screen until the player has been through it once, then the case
// board for good, in the same place (there is nothing to go back to).
class SNOOPWICK_APP_EXPORT RootGateViewModel : public snoopwick::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool onboarded READ onboarded NOTIFY onboardedChanged)

public:
    using ViewModel::ViewModel;

    // Read from the store the first time it is asked for, then kept.
    bool onboarded() const;

    // The welcome screen's onStart: stores the flag, then the board replaces the welcome screen.
    // When storing fails nothing changes and the result is false.
    Q_INVOKABLE bool finishWelcome();

signals:
    void onboardedChanged();

protected:
    void attach(Providers& registry) override { progress_ = &registry.progressRepository(); }

private:
    ProgressRepository* progress_ = nullptr;
    mutable std::optional<bool> onboarded_;
};

}  // namespace snoopwick
