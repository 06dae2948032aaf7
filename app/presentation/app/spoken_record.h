#pragma once

#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"
#include "app/view_model.h"

namespace snoopwick {

// For end-to-end tests, which cannot hear: while the automation snapshot is on, the texts handed to
// the speech service, oldest first and as it received them (the last kMaxTexts), shown to the
// snapshot as {"spoken": [...]}. While the snapshot is off it keeps nothing and shows nothing.
class SNOOPWICK_APP_EXPORT SpokenRecord : public snoopwick::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap automationRecord READ automationRecord NOTIFY spoken)

public:
    static constexpr qsizetype kMaxTexts = 200;

    using ViewModel::ViewModel;
    ~SpokenRecord() override;

    QVariantMap automationRecord() const;

signals:
    void spoken();

protected:
    void attach(Providers& registry) override;

private:
    Providers* registry_ = nullptr;
    QStringList texts_;
};

}  // namespace snoopwick
