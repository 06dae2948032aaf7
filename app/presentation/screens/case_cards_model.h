#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

#include "app/app_export.h"
#include "domain/models/case_pack.h"
#include "domain/models/progress.h"

namespace snoopwick {

// Every case card of the case board, one row per case of the playable packs in pack and case
// order. What the cards are changes only with the packs (a reset); what the progress says of a
// card changes that card's row alone, so that a heart or a solved case redraws one card.
class SNOOPWICK_APP_EXPORT CaseCardsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        CaseIdRole = Qt::UserRole + 1,
        NumberRole,
        TitleRole,
        LocationRole,
        RewardStarsRole,
        PackRole,     // for PackImage
        PictureRole,  // the background's path in the pack; empty without one
        SolvedRole,
        FavouriteRole,
        BestStarsRole,
        AccessibleNameRole,  // "Case 3: The Missing Crown, solved"
    };

    using QAbstractListModel::QAbstractListModel;

    void showPacks(const std::vector<std::shared_ptr<const CasePack>>& packs,
                   const PlayerProgress& progress);
    void showProgress(const PlayerProgress& progress);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Progress {
        bool solved = false;
        bool favourite = false;
        int bestStars = 0;
        bool operator==(const Progress&) const = default;
    };
    struct Card {
        std::shared_ptr<const CasePack> pack;
        const MysteryCase* mysteryCase;
        QString picture;
        Progress progress;
    };

    static Progress progressOf(const MysteryCase& mysteryCase, const PlayerProgress& progress);

    std::vector<Card> cards_;
};

}  // namespace snoopwick
