#pragma once

#include <functional>
#include <string>

namespace snoopwick {

// Opens a web address in the user's default browser; false when no browser took it.
using BrowserOpener = std::function<bool(const std::string& address)>;

}  // namespace snoopwick
