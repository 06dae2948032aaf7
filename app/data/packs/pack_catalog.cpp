/*
 * Supplies a fixed catalogue of packs and refuses downloads with a sentence for the grown-up.
 * Neither method uses the base address or the network, and catalog returns a fresh vector on each
 * call.
 */
#include "data/packs/pack_catalog.h"

namespace snoopwick {

std::vector<PackListing> ContentApiClient::catalog() const {
    // Entries are filled by position in the order of PackListing's fields. The last number is the
    // size in bytes: 27'262'976 is 26 times 1'048'576, or 26 MiB.
    return {
        {"space-capers", "Space Capers",
         "Ten mysteries on a friendly space station, where the missing things are never lost for "
         "long.",
         10, "6-10", 27'262'976},
        {"seaside-secrets", "Seaside Secrets",
         "Sandcastles vanish and shells go walking in ten puzzling cases by the sea.", 10, "6-10",
         28'311'552},
        {"haunted-hilltop", "The Not-So-Haunted Hilltop",
         "Ten spooky-sounding cases that always turn out to have a silly, kind explanation.", 10,
         "6-10", 29'884'416},
        {"jungle-jumble", "Jungle Jumble",
         "Ten cases in a noisy jungle where the animals keep mixing up each other's things.", 10,
         "6-10", 26'738'688},
        {"clockwork-carnival", "Clockwork Carnival",
         "Ten mysteries among the rides and wind-up toys of a travelling carnival.", 10, "6-10",
         28'835'840},
    };
}

std::string ContentApiClient::download(const std::string& /*packId*/) const {
    throw ContentApiException(
        "Pack downloads are not available yet. If Brambleworks sent you a pack file, use Add Pack "
        "instead.");
}

}  // namespace snoopwick
