#pragma once

#include <string>

namespace snoopwick {

// Hands a web address to the desktop's default browser (QDesktopServices); false when the text
// is not a valid address or no browser took it.
bool openInDefaultBrowser(const std::string& address);

}  // namespace snoopwick
