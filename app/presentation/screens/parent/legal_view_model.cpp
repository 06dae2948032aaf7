/*
 * Builds the version line from the app's configuration and opens the maker's pages in the browser;
 * both openers need attach() to have run first.
 */
#include "screens/parent/legal_view_model.h"

#include "application/maker_pages.h"
#include "core/app_config.h"

namespace snoopwick {

QString LegalViewModel::versionLine() const {
    return QStringLiteral("Version ") + QString::fromStdString(config::kAppVersion.toString());
}

void LegalViewModel::openPrivacyPolicy() {
    openExternal(registry_->browser(), privacyPageAddress(), *this);
}

void LegalViewModel::contactSupport() {
    openExternal(registry_->browser(), supportPageAddress(), *this);
}

}  // namespace snoopwick
