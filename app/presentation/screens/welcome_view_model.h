#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QUrl>

#include "app/app_export.h"
#include "app/root_gate_view_model.h"
#include "app/view_model.h"

namespace snoopwick {

// The first-run welcome screen: an optional nickname, then on to the case board.
class SNOOPWICK_APP_EXPORT WelcomeViewModel : public snoopwick::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // Its `finishWelcome` is the screen's onStart.
    Q_PROPERTY(snoopwick::RootGateViewModel* rootGate READ rootGate WRITE setRootGate NOTIFY rootGateChanged)
    Q_PROPERTY(int nicknameLimit READ nicknameLimit CONSTANT)
    Q_PROPERTY(QUrl logoSource READ logoSource CONSTANT)

public:
    static constexpr int kNicknameLimit = 20;  // UTF-16 units, as the text field counts

    using ViewModel::ViewModel;

    RootGateViewModel* rootGate() const { return rootGate_; }
    void setRootGate(RootGateViewModel* gate);
    int nicknameLimit() const { return kNicknameLimit; }
    QUrl logoSource() const;

    // The start action (button or Enter): stores a nickname that is not blank, then runs onStart.
    // Stops at the first step that fails and answers false; the screen then stays as it was.
    // Pressing twice simply repeats it.
    Q_INVOKABLE bool start(const QString& nickname);

    // What the nickname field shows for what was typed: every word starting with a capital.
    Q_INVOKABLE QString nicknameAsTyped(const QString& typed) const;

signals:
    void rootGateChanged();

protected:
    void attach(Providers& registry) override { progress_ = &registry.progress(); }

private:
    ProgressController* progress_ = nullptr;
    QPointer<RootGateViewModel> rootGate_;
};

}  // namespace snoopwick
