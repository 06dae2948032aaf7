#include "screens/case_card_range.h"

namespace snoopwick {

void CaseCardRange::setFirst(int first) {
    if (first == first_) return;
    first_ = first;
    invalidateRowsFilter();
    emit rangeChanged();
}

void CaseCardRange::setCount(int count) {
    if (count == count_) return;
    count_ = count;
    invalidateRowsFilter();
    emit rangeChanged();
}

bool CaseCardRange::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return sourceRow >= first_ && sourceRow < first_ + count_;
}

}  // namespace snoopwick
