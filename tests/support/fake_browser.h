#pragma once

#include <string>
#include <vector>

#include "platform/browser.h"

namespace snoopwick::testing {

// A browser that takes every address (or none, with `refuse`) and remembers what it was given.
struct FakeBrowser {
    std::vector<std::string> opened;
    bool refuse = false;

    BrowserOpener opener() {
        return [this](const std::string& address) {
            opened.push_back(address);
            return !refuse;
        };
    }
};

}  // namespace snoopwick::testing
