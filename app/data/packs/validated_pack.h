#pragma once

#include <string>
#include <utility>
#include <vector>

#include "domain/models/mystery_case.h"
#include "domain/models/pack_manifest.h"
#include "support/shared_bytes.h"

namespace snoopwick {

// Who signed a pack. The game has one key, so every accepted pack is `production`; the installer
// still records `test` for packs that a test key signed.
enum class PackSigner { production, test };

// Every file of a pack by its "/"-separated name relative to the pack root, in archive order.
using PackFiles = std::vector<std::pair<std::string, std::string>>;

// The same for a checked pack, whose files share their bytes with the archive they came in
// (stored files) or with the buffer they were inflated into, so that nothing is held twice.
using SharedPackFiles = std::vector<std::pair<std::string, SharedBytes>>;

// A pack archive that passed every check, ready for the installer. A value.
struct ValidatedPack {
    PackManifest manifest;
    SharedPackFiles files;
    std::vector<MysteryCase> cases;  // in ascending order of their file names
    PackSigner signer = PackSigner::production;
};

}  // namespace snoopwick
