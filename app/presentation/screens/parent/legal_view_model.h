#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"
#include "screens/parent/grown_up_view_model.h"

namespace snoopwick {

// "Privacy & terms": the two pages of the maker's web site that it opens, and the version line.
class SNOOPWICK_APP_EXPORT LegalViewModel : public snoopwick::GrownUpViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)

public:
    using GrownUpViewModel::GrownUpViewModel;

    QString versionLine() const;

    Q_INVOKABLE void openPrivacyPolicy();
    Q_INVOKABLE void contactSupport();

protected:
    void attach(Providers& registry) override { registry_ = &registry; }

private:
    Providers* registry_ = nullptr;
};

}  // namespace snoopwick
