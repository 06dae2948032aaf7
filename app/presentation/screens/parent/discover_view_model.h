#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "app/app_export.h"
#include "app/rows_model.h"
#include "data/packs/pack_catalog.h"
#include "screens/parent/grown_up_view_model.h"
#include "support/notifier.h"

namespace snoopwick {

// One pack of the maker's catalogue.
struct ListingRow {
    QString packId;
    QString title;
    QString description;
    QString line;  // "Ages 6-10 • 10 cases • 26 MB"
    bool installed = false;
    bool operator==(const ListingRow&) const = default;
};

// The packs screen's "Discover" tab: the maker's catalogue, asked for once when the tab is
// made (it is built into this version, so it is there at once), with the packs already on this
// device marked "Installed".
class SNOOPWICK_APP_EXPORT DiscoverViewModel : public snoopwick::GrownUpViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QAbstractItemModel* listings READ listings CONSTANT)

public:
    explicit DiscoverViewModel(QObject* parent = nullptr);

    QAbstractItemModel* listings() { return &rows_; }

    // A listing's "Download"; says in a toast how it went.
    Q_INVOKABLE void download(const QString& packId);

protected:
    // Asks for the catalogue and watches the library for the installed packs.
    void attach(Providers& registry) override;

private:
    void showListings();

    Providers* registry_ = nullptr;
    std::vector<PackListing> catalogue_;
    RowsModel<ListingRow> rows_;
    Notifier::Subscription libraryWatch_;
};

}  // namespace snoopwick
