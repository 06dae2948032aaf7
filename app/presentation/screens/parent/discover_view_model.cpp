/*
 * Lists the catalogue and marks what is installed. attach() stores the catalogue, then
 * showListings() builds one row per listing and runs again when the library reports a change. The
 * catalogue itself is not fetched again, so the rows keep their order and number and only the
 * installed mark can change.
 */
#include "screens/parent/discover_view_model.h"

#include <set>

#include "application/pack_import.h"
#include "application/packs_overview.h"

namespace snoopwick {

// The catalogue is asked for once: a listing is told apart by its place.
DiscoverViewModel::DiscoverViewModel(QObject* parent)
    : GrownUpViewModel(parent),
      rows_({{"packId", [](const ListingRow& row) { return QVariant(row.packId); }},
             {"title", [](const ListingRow& row) { return QVariant(row.title); }},
             {"description", [](const ListingRow& row) { return QVariant(row.description); }},
             {"line", [](const ListingRow& row) { return QVariant(row.line); }},
             {"installed", [](const ListingRow& row) { return QVariant(row.installed); }}},
            [](const ListingRow&, int index) { return index; }) {}

void DiscoverViewModel::attach(Providers& registry) {
    registry_ = &registry;
    catalogue_ = registry.contentApi().catalog();
    libraryWatch_ = registry.library().watch([this] { showListings(); });
    showListings();
}

void DiscoverViewModel::showListings() {
    std::set<std::string> installed;
    const LibraryState& state = registry_->library().value();
    // While there is no library, the set stays empty and each listing appears as not installed.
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

// No row is touched here: the installed mark changes only when the library watch fires. This
// object is passed as the screen, and its lifetime goes along with the work.
void DiscoverViewModel::download(const QString& packId) {
    downloadPack(packId.toStdString(), registry_->contentApi(), registry_->packActions(), *this,
                 lifetime());
}

}  // namespace snoopwick
