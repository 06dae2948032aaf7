/*
 * Builds the addresses of two of the maker's pages and opens an address, turning a missing opener,
 * a refusal and an exception alike into one error toast.
 */
#include "application/maker_pages.h"

#include "core/app_config.h"

namespace snoopwick {

std::string supportPageAddress() { return std::string(config::kWebsite) + "/contact"; }

std::string privacyPageAddress() {
    return std::string(config::kWebsite) + "/apps/snoopwick/privacy";
}

void openExternal(const BrowserOpener& browser, const std::string& address, GrownUpScreen& screen) {
    bool opened = false;
    try {
        opened = browser && browser(address);
    } catch (...) {
        opened = false;
    }
    if (!opened) screen.showToast("Could not open " + address, true);
}

}  // namespace snoopwick
