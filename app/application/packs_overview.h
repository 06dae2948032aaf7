#pragma once

#include <string>
#include <vector>

#include "data/packs/install_log_entry.h"
#include "data/packs/pack_catalog.h"
#include "domain/models/case_pack.h"
#include "domain/models/progress.h"

namespace snoopwick {

// What the packs screen shows of one pack on this device.
struct PackCardText {
    std::string details;     // "Ages 6-10 • 10 cases • v1.0.0"
    std::string solved;      // "3 of 10 solved"
    std::string status;      // "✅ Included with the game", the test-pack line, or empty
    bool removable = false;  // installed packs only
};
PackCardText packCardText(const CasePack& pack, const PlayerProgress& progress);

// True when the progress holds a record for any of the pack's cases.
bool packHasProgress(const CasePack& pack, const PlayerProgress& progress);

// One row of the install log as the packs screen lists it.
struct InstallLogRow {
    bool ok = true;
    std::string message;
    std::string time;  // "2024-06-01 14:03", local time

    bool operator==(const InstallLogRow&) const = default;
};
inline constexpr std::size_t kInstallLogRowsShown = 30;
// The newest rows of a log read newest first.
std::vector<InstallLogRow> installLogRows(const std::vector<InstallLogEntry>& newestFirst);

// "Ages 6-10 • 10 cases • 26 MB": sizes in whole mebibytes, no size part without a size.
std::string listingLine(const PackListing& listing);

}  // namespace snoopwick
