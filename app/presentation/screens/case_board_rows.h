#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

#include "app/app_export.h"
#include "domain/models/case_pack.h"
#include "domain/models/progress.h"
#include "screens/case_board_layout.h"

namespace snoopwick {

// The rows of the case board's list: the heading, then per playable pack its header and its case
// cards a row at a time (the cards themselves are rows of CaseCardsModel, `firstCard` onwards).
// The rows are laid out anew when the packs or the number of columns change; a pack header's row
// changes alone when the progress changes what it says.
class SNOOPWICK_APP_EXPORT CaseBoardRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The case board makes its rows")

public:
    enum Kind { Heading, Pack, Cards };
    Q_ENUM(Kind)

    enum Role {
        KindRole = Qt::UserRole + 1,
        PackIdRole,
        PackTitleRole,
        SolvedLineRole,   // pack rows: "3 / 10 solved"
        BadgeEarnedRole,  // pack rows
        FirstCardRole,    // cards rows
        CardCountRole,    // cards rows
    };

    using QAbstractListModel::QAbstractListModel;

    void showPacks(std::vector<std::shared_ptr<const CasePack>> packs,
                   const PlayerProgress& progress);
    void showProgress(const PlayerProgress& progress);
    void setColumns(int columns);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct PackHeader {
        QString solvedLine;
        bool badgeEarned = false;
        bool operator==(const PackHeader&) const = default;
    };

    void layOut();
    static PackHeader headerOf(const CasePack& pack, const PlayerProgress& progress);

    std::vector<std::shared_ptr<const CasePack>> packs_;
    std::vector<PackHeader> headers_;
    std::vector<case_board::BoardRow> rows_;
    int columns_ = 1;
};

}  // namespace snoopwick
