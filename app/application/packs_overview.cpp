/*
 * Turns packs, progress, log entries and catalogue listings into the short texts that the packs
 * screen shows. The functions only read their arguments and keep no state, so the texts must be
 * made again when the pack or the progress changes.
 */
#include "application/packs_overview.h"

#include <algorithm>
#include <cmath>

namespace snoopwick {

PackCardText packCardText(const CasePack& pack, const PlayerProgress& progress) {
    const std::string count = std::to_string(pack.cases.size());
    // Counts only cases of this pack, so solved cases of other packs do not raise the number.
    const auto solved = std::count_if(pack.cases.begin(), pack.cases.end(),
                                      [&](const MysteryCase& c) { return progress.isSolved(c.caseId); });
    PackCardText card;
    card.details = "Ages " + pack.manifest.ageRange + " \u2022 " + count + " cases \u2022 v" +
                   pack.manifest.version.toString();
    card.solved = std::to_string(solved) + " of " + count + " solved";
    // The origin is tested first, so a bundled pack shows as included even if it is test-signed;
    // an ordinary installed pack keeps an empty status.
    if (pack.origin == PackOrigin::bundled) {
        card.status = "\u2705 Included with the game";
    } else if (pack.testSigned) {
        card.status = "\U0001F9EA Owner test pack \u2014 playable on this device";
    }
    card.removable = pack.origin == PackOrigin::installed;
    return card;
}

bool packHasProgress(const CasePack& pack, const PlayerProgress& progress) {
    // A record is enough, solved or not: a pack can show "0 of 10 solved" and still have progress
    // to erase.
    return std::any_of(pack.cases.begin(), pack.cases.end(),
                       [&](const MysteryCase& c) { return progress.cases.contains(c.caseId); });
}

std::vector<InstallLogRow> installLogRows(const std::vector<InstallLogEntry>& newestFirst) {
    std::vector<InstallLogRow> rows;
    const std::size_t count = std::min(newestFirst.size(), kInstallLogRowsShown);
    for (std::size_t i = 0; i < count; ++i) {
        const InstallLogEntry& entry = newestFirst[i];
        // Cuts off the seconds and what follows; index 10 is the "T" between date and time, which
        // the next line turns into a blank.
        std::string time = toIso8601(entry.at).substr(0, 16);  // "2024-06-01T14:03"
        time[10] = ' ';
        rows.push_back({entry.ok, entry.message, std::move(time)});
    }
    return rows;
}

std::string listingLine(const PackListing& listing) {
    std::string line = "Ages " + listing.ageRange + " \u2022 " +
                       std::to_string(listing.caseCount) + " cases";
    if (listing.sizeBytes) {
        // Rounds to the nearest whole number: 27,000,000 bytes are about 25.75 mebibytes and show
        // as "26 MB", while anything under half a mebibyte shows as "0 MB".
        const auto megabytes = std::llround(static_cast<double>(*listing.sizeBytes) / 1'048'576.0);
        line += " \u2022 " + std::to_string(megabytes) + " MB";
    }
    return line;
}

}  // namespace snoopwick
