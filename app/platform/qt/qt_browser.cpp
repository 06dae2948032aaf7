/*
 * Parses the address strictly and asks the desktop to open it only when it is valid, so malformed
 * text never reaches openUrl.
 */
#include "platform/qt/qt_browser.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace snoopwick {

bool openInDefaultBrowser(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace snoopwick
