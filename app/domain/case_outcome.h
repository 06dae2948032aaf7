#pragma once

namespace snoopwick {

// What scoring needs of a finished case session.
struct CaseOutcome {
    int hintsUsed = 0;
    bool bonusFound = false;

    bool operator==(const CaseOutcome&) const = default;
};

}  // namespace snoopwick
