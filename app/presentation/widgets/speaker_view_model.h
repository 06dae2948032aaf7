#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"
#include "app/view_model.h"
#include "support/notifier.h"

namespace snoopwick {

// One speaker button beside a text that a child who cannot read yet may want to hear: a tap
// speaks that text and changes nothing else. It is offered only while narration is on.
class SNOOPWICK_APP_EXPORT SpeakerViewModel : public snoopwick::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // What the button speaks.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // What screen readers call the button: "Hear: {text}".
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY textChanged)
    Q_PROPERTY(bool offered READ offered NOTIFY offeredChanged)

public:
    using ViewModel::ViewModel;

    QString text() const { return text_; }
    void setText(const QString& text);
    QString accessibleName() const { return QStringLiteral("Hear: ") + text_; }
    bool offered() const;

    // Speaks the text, cutting off what was being said.
    Q_INVOKABLE void hear();

signals:
    void textChanged();
    void offeredChanged();

protected:
    void attach(Providers& registry) override;

private:
    Providers* registry_ = nullptr;
    QString text_;
    Notifier::Subscription settingsWatch_;
};

}  // namespace snoopwick
