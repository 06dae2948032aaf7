#include "screens/parent/discover_view_model.h"

#include <set>

#include "application/pack_import.h"
#include "application/packs_overview.h"

namespace snoopwick {

void DiscoverViewModel::attach(Providers& registry) {
    registry_ = &registry;
    catalogue_ = registry.contentApi().catalog();
    libraryWatch_ = registry.library().watch([this] { showListings(); });
    showListings();
}

void DiscoverViewModel::showListings() {
    std::set<std::string> installed;
    const LibraryState& state = registry_->library().value();
    if (state.library) {
        for (const CasePack& pack : state.library->installed) installed.insert(pack.manifest.packId);
    }
    std::vector<ListingRow> rows;
    for (const PackListing& listing : catalogue_) {
        rows.push_back({QString::fromStdString(listing.packId),
                        QString::fromStdString(listing.title),
                        QString::fromStdString(listing.description),
                        QString::fromStdString(listingLine(listing)),
                        installed.contains(listing.packId)});
    }
    rows_.setRows(std::move(rows));
}

void DiscoverViewModel::download(const QString& packId) {
    downloadPack(packId.toStdString(), registry_->contentApi(), registry_->packActions(), *this,
                 lifetime());
}

}  // namespace snoopwick
