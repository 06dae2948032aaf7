#pragma once

#include <string>

namespace snoopwick {

// One entry of the installer's index: an installed pack and the folder that holds it.
struct InstalledPackRecord {
    std::string packId;
    std::string version;    // major.minor.patch
    std::string directory;  // a single safe folder name inside the packs folder
    bool testSigned = false;
};

}  // namespace snoopwick
