#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"
#include "app/view_model.h"
#include "support/notifier.h"

namespace snoopwick {

// The grown-ups' "Reduce motion" setting as the navigation reads it: true while pages are to
// change at once, without a slide. It follows the setting as it changes, so a page opened right
// after the switch is flipped already sees it.
class SNOOPWICK_APP_EXPORT MotionSetting : public snoopwick::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)

public:
    using ViewModel::ViewModel;

    bool reduceMotion() const;

signals:
    void reduceMotionChanged();

protected:
    void attach(Providers& registry) override;

private:
    Providers* registry_ = nullptr;
    Notifier::Subscription settingsWatch_;
};

}  // namespace snoopwick
