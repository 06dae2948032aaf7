/*
 * Serves the case board as one flat list model. showPacks() and setColumns() rebuild the rows with
 * a model reset, while showProgress() leaves the rows alone and only updates pack headers. The
 * headers are worded ahead and kept in step with packs_, so a row's pack number indexes both.
 */
#include "screens/case_board_rows.h"

#include <algorithm>

namespace snoopwick {

// The badge comes from the progress's own list, so it does not depend on the solved count beside
// it.
CaseBoardRows::PackHeader CaseBoardRows::headerOf(const CasePack& pack,
                                                  const PlayerProgress& progress) {
    const auto solved = std::ranges::count_if(pack.cases, [&](const MysteryCase& mysteryCase) {
        return progress.isSolved(mysteryCase.caseId);
    });
    return {.solvedLine = QStringLiteral("%1 / %2 solved").arg(solved).arg(pack.cases.size()),
            .badgeEarned = std::ranges::find(progress.badges, pack.manifest.packId) !=
                           progress.badges.end()};
}

void CaseBoardRows::showPacks(std::vector<std::shared_ptr<const CasePack>> packs,
                              const PlayerProgress& progress) {
    packs_ = std::move(packs);
    headers_.clear();
    // Headers are made before layOut(), because views read them through data() once the reset
    // ends.
    for (const auto& pack : packs_) headers_.push_back(headerOf(*pack, progress));
    layOut();
}

void CaseBoardRows::setColumns(int columns) {
    // A count below 1 is ignored, since boardRows() steps through the cards by it.
    if (columns == columns_ || columns < 1) return;
    columns_ = columns;
    layOut();
}

void CaseBoardRows::layOut() {
    std::vector<int> casesPerPack;
    for (const auto& pack : packs_) casesPerPack.push_back(static_cast<int>(pack->cases.size()));
    beginResetModel();
    rows_ = case_board::boardRows(casesPerPack, columns_);
    endResetModel();
}

// Expects the packs last given to showPacks(). A header that reads the same as before sends no
// signal, so progress that leaves a pack's solved count and badge alone does not touch its row.
void CaseBoardRows::showProgress(const PlayerProgress& progress) {
    for (std::size_t pack = 0; pack < packs_.size(); ++pack) {
        PackHeader now = headerOf(*packs_[pack], progress);
        if (now == headers_[pack]) continue;
        // Stored before the signal, as views answer dataChanged by calling data().
        headers_[pack] = std::move(now);
        // boardRows() makes a header row for each pack, so the search finds one. With packs of 5
        // and 2 cases in 3 columns, pack 1 is at row 4.
        const auto row = std::ranges::find_if(rows_, [&](const case_board::BoardRow& candidate) {
            return candidate.kind == case_board::BoardRow::Kind::pack &&
                   candidate.pack == static_cast<int>(pack);
        });
        const QModelIndex changed = index(static_cast<int>(row - rows_.begin()));
        emit dataChanged(changed, changed, {SolvedLineRole, BadgeEarnedRole});
    }
}

int CaseBoardRows::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant CaseBoardRows::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const case_board::BoardRow& row = rows_[static_cast<std::size_t>(index.row())];
    // The heading belongs to no pack (-1), so its pack roles answer with empty text or false.
    const CasePack* pack = row.pack >= 0 ? packs_[static_cast<std::size_t>(row.pack)].get() : nullptr;
    switch (role) {
        case KindRole:
            return row.kind == case_board::BoardRow::Kind::heading ? Heading
                   : row.kind == case_board::BoardRow::Kind::pack  ? Pack
                                                                   : Cards;
        case PackIdRole:
            return pack ? QString::fromStdString(pack->manifest.packId) : QString();
        case PackTitleRole:
            return pack ? QString::fromStdString(pack->manifest.title) : QString();
        case SolvedLineRole:
            return pack ? headers_[static_cast<std::size_t>(row.pack)].solvedLine : QString();
        case BadgeEarnedRole:
            return pack && headers_[static_cast<std::size_t>(row.pack)].badgeEarned;
        case FirstCardRole:
            return row.firstCard;
        case CardCountRole:
            return row.cardCount;
        default:
            return {};
    }
}

QHash<int, QByteArray> CaseBoardRows::roleNames() const {
    return {{KindRole, "kind"},           {PackIdRole, "packId"},
            {PackTitleRole, "packTitle"}, {SolvedLineRole, "solvedLine"},
            {BadgeEarnedRole, "badgeEarned"}, {FirstCardRole, "firstCard"},
            {CardCountRole, "cardCount"}};
}

}  // namespace snoopwick
