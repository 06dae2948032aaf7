/*
 * Shows a window of the board's cards as a list model of its own: row r here is row first_ + r of
 * the source. Nothing is copied; reads go through to the source, and its change and reset signals
 * are translated into this model's.
 */
#include "screens/case_card_range.h"

#include <algorithm>

namespace snoopwick {

template <typename Change>
void CaseCardRange::reset(Change&& change) {
    // The change must happen between begin and end, so that views drop their old rows before the
    // window moves.
    beginResetModel();
    change();
    endResetModel();
    emit rangeChanged();
}

void CaseCardRange::setCards(CaseCardsModel* cards) {
    if (cards == cards_) return;
    if (cards_) disconnect(cards_, nullptr, this, nullptr);
    reset([&] { cards_ = cards; });
    if (!cards) return;
    connect(cards, &QAbstractItemModel::dataChanged, this, &CaseCardRange::forward);
    // The board's cards change as a whole only when the packs change.
    connect(cards, &QAbstractItemModel::modelAboutToBeReset, this, &CaseCardRange::beginResetModel);
    connect(cards, &QAbstractItemModel::modelReset, this, &CaseCardRange::endResetModel);
}

void CaseCardRange::setFirst(int first) {
    if (first != first_) reset([&] { first_ = first; });
}

void CaseCardRange::setCount(int count) {
    if (count != count_) reset([&] { count_ = count; });
}

int CaseCardRange::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !cards_) return 0;
    // The window may reach past the last card: with 10 cards, first 8 and count 3 it has 2 rows;
    // with first 12 it has none.
    return std::max(0, std::min(count_, cards_->rowCount() - first_));
}

QVariant CaseCardRange::data(const QModelIndex& index, int role) const {
    // A valid index also proves that cards_ is set, since rowCount is 0 without it.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return cards_->data(cards_->index(first_ + index.row()), role);
}

QHash<int, QByteArray> CaseCardRange::roleNames() const {
    return cards_ ? cards_->roleNames() : QHash<int, QByteArray>();
}

void CaseCardRange::forward(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                            const QList<int>& roles) {
    // Clips the change to the window. With first 4 and count 3, a change of source rows 5 to 9
    // becomes rows 1 to 2; a change of row 2 gives bottom -2 and is dropped.
    const int top = std::max(topLeft.row(), first_) - first_;
    const int bottom = std::min(bottomRight.row(), first_ + rowCount() - 1) - first_;
    if (top <= bottom) emit dataChanged(index(top), index(bottom), roles);
}

}  // namespace snoopwick
