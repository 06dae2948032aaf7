#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <functional>
#include <string>

#include "app/root_gate_view_model.h"

namespace snoopwick {

// The first-run welcome screen: an optional nickname, then on to the case board.
class WelcomeViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // Its `finishWelcome` is the screen's onStart.
    Q_PROPERTY(RootGateViewModel* rootGate READ rootGate WRITE setRootGate NOTIFY rootGateChanged)
    Q_PROPERTY(int nicknameLimit READ nicknameLimit CONSTANT)
    Q_PROPERTY(QUrl logoSource READ logoSource CONSTANT)

public:
    // Stores the nickname as typed (the progress controller cleans it); throws when it cannot.
    using NicknameSetter = std::function<void(const std::string&)>;

    static constexpr int kNicknameLimit = 20;  // UTF-16 units, as the text field counts

    explicit WelcomeViewModel(QObject* parent = nullptr);

    void setNicknameSetter(NicknameSetter setter) { setNickname_ = std::move(setter); }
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

    // Services are taken before any binding reads the model.
    void classBegin() override;
    void componentComplete() override {}

signals:
    void rootGateChanged();

private:
    NicknameSetter setNickname_;
    QPointer<RootGateViewModel> rootGate_;
};

}  // namespace snoopwick
