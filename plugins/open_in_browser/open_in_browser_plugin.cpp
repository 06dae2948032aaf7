// The open-in-browser plug-in: web addresses go to the user's default browser.

#include <memory>

#include "platform/qt/qt_browser.h"
#include "plugins/plugin_channels.h"
#include "plugins/plugin_registration.h"

void snoopwick_register_open_in_browser(snoopwick::engine::PluginRegistrar* registrar) {
    registrar->messenger().publish(
        snoopwick::plugins::kBrowser,
        std::make_shared<snoopwick::BrowserOpener>(&snoopwick::openInDefaultBrowser));
}
