/*
 * Works out totals from the case records at each call, storing nothing. A case solved three times
 * adds one to solvedCount and its bestStars once to totalStars.
 */
#include "domain/models/progress.h"

namespace snoopwick {

bool PlayerProgress::isSolved(const std::string& caseId) const {
    const CaseRecord* record = cases.find(caseId);
    return record && record->timesSolved > 0;
}

int PlayerProgress::solvedCount() const {
    int count = 0;
    for (const auto& [caseId, record] : cases) count += record.timesSolved > 0 ? 1 : 0;
    return count;
}

int PlayerProgress::totalStars() const {
    int total = 0;
    for (const auto& [caseId, record] : cases) total += record.bestStars;
    return total;
}

}  // namespace snoopwick
