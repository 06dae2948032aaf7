/*
 * Flattens the cases of the packs into one list of cards and answers the views from it. showPacks
 * rebuilds the list in a model reset and stores with each card a snapshot of its progress;
 * showProgress later compares fresh snapshots with the stored ones and signals just the rows that
 * differ. A card's row is its position across all packs, so it holds only until the next
 * showPacks.
 */
#include "screens/case_cards_model.h"

#include "app/std_text.h"
#include "widgets/pack_image_view_model.h"

namespace snoopwick {

// Gathers what a card shows of the progress into one comparable value. A case without a record
// counts as zero best stars.
CaseCardsModel::Progress CaseCardsModel::progressOf(const MysteryCase& mysteryCase,
                                                    const PlayerProgress& progress) {
    const CaseRecord* record = progress.cases.find(mysteryCase.caseId);
    return {.solved = progress.isSolved(mysteryCase.caseId),
            .favourite = progress.favourites.contains(mysteryCase.caseId),
            .bestStars = record ? record->bestStars : 0};
}

void CaseCardsModel::showPacks(const std::vector<std::shared_ptr<const CasePack>>& packs,
                               const PlayerProgress& progress) {
    beginResetModel();
    cards_.clear();
    for (const auto& pack : packs) {
        for (const MysteryCase& mysteryCase : pack->cases) {
            const std::string* picture = findIn(pack->backgrounds, mysteryCase.caseId);
            // The card points at the case inside its pack, so it holds the pack's shared pointer
            // as well to keep that case alive. The loop variable must stay a reference, or the
            // stored pointer would outlive its target.
            cards_.push_back({pack, &mysteryCase, picture ? qt(*picture) : QString(),
                              progressOf(mysteryCase, progress)});
        }
    }
    endResetModel();
}

void CaseCardsModel::showProgress(const PlayerProgress& progress) {
    for (std::size_t row = 0; row < cards_.size(); ++row) {
        Card& card = cards_[row];
        const Progress now = progressOf(*card.mysteryCase, progress);
        // An equal snapshot sends no signal, so when only the card in row 5 differs, the views
        // hear of row 5 alone.
        if (now == card.progress) continue;
        card.progress = now;
        const QModelIndex changed = index(static_cast<int>(row));
        // The list must name every role that data() derives from the snapshot. The accessible name
        // is among them because its ending depends on `solved`.
        emit dataChanged(changed, changed,
                         {SolvedRole, FavouriteRole, BestStarsRole, AccessibleNameRole});
    }
}

int CaseCardsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

QVariant CaseCardsModel::data(const QModelIndex& index, int role) const {
    // Rejects foreign and out-of-range indexes, which keeps the vector access below within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Card& card = cards_[static_cast<std::size_t>(index.row())];
    const MysteryCase& mysteryCase = *card.mysteryCase;
    switch (role) {
        case CaseIdRole:
            return qt(mysteryCase.caseId);
        case NumberRole:
            return mysteryCase.number;
        case TitleRole:
            return qt(mysteryCase.title);
        case LocationRole:
            return qt(mysteryCase.location);
        case RewardStarsRole:
            return mysteryCase.stars;
        case PackRole:
            // The variant holds a shared pointer of its own, so a delegate's pack outlives a reset
            // of the cards.
            return QVariant::fromValue(card.pack);
        case PictureRole:
            return card.picture;
        case SolvedRole:
            return card.progress.solved;
        case FavouriteRole:
            return card.progress.favourite;
        case BestStarsRole:
            return card.progress.bestStars;
        case AccessibleNameRole:
            // The title and the ending are filled in by a single arg call, so a title that itself
            // contains "%3" is left as it is. An unsolved case reads "Case 3: The Missing Crown".
            return QStringLiteral("Case %1: %2%3")
                .arg(mysteryCase.number)
                .arg(qt(mysteryCase.title), card.progress.solved ? QStringLiteral(", solved")
                                                                 : QString());
        default:
            return {};
    }
}

// Delegates bind to these names, also through CaseCardRange, so renaming one means changing the
// QML that uses it.
QHash<int, QByteArray> CaseCardsModel::roleNames() const {
    return {{CaseIdRole, "caseId"},
            {NumberRole, "number"},
            {TitleRole, "title"},
            {LocationRole, "location"},
            {RewardStarsRole, "rewardStars"},
            {PackRole, "pack"},
            {PictureRole, "picture"},
            {SolvedRole, "solved"},
            {FavouriteRole, "favourite"},
            {BestStarsRole, "bestStars"},
            {AccessibleNameRole, "accessibleName"}};
}

}  // namespace snoopwick
