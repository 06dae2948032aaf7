#pragma once

#include <string>

#include "application/grown_up_screen.h"
#include "platform/browser.h"

namespace snoopwick {

// The pages of the maker's web site (a setting of the build) that the grown-ups' screens open.
std::string supportPageAddress();
std::string privacyPageAddress();

// Asks the platform to open the address in the default browser; when it cannot, the screen
// shows the error toast "Could not open {address}".
void openExternal(const BrowserOpener& browser, const std::string& address, GrownUpScreen& screen);

}  // namespace snoopwick
