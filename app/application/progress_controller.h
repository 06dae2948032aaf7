#pragma once

#include <string>
#include <string_view>

#include "data/progress_repository.h"
#include "domain/case_session.h"
#include "domain/models/case_pack.h"
#include "domain/models/progress.h"
#include "support/notifier.h"
#include "support/ordered_collections.h"

namespace snoopwick {

// Holds the player's progress. Every operation makes the new progress the current value (the
// watchers hear of it at once) and then stores it; a failed write throws PreferenceWriteError to
// the caller while the new value stays current.
class ProgressController {
public:
    explicit ProgressController(ProgressRepository& repository);

    const PlayerProgress& value() const { return progress_; }
    [[nodiscard]] Notifier::Subscription watch(Notifier::Listener listener) {
        return notifier_.listen(std::move(listener));
    }

    void recordPuzzle(const std::string& kind, int hintsUsed);
    // Records the solved case of a session with the clues found, in the order they were found.
    void recordCase(const CasePack& pack, const CaseSession& session);
    void toggleFavourite(const std::string& caseId);
    void equip(const std::string& slot, const std::string& cosmeticId);
    // Keeps letters, numbers and inner blanks; saves even an empty result.
    void setNickname(std::string_view typed);
    // Erases the stored progress, then shows the empty progress; nothing is written.
    void reset();
    // Forgets the cases and clues of a pack that is being removed; everything else stays.
    void resetPack(const OrderedSet<std::string>& caseIds);
    // Takes a restored backup's progress as it is.
    void restore(const PlayerProgress& progress);

private:
    void _save(PlayerProgress next);

    ProgressRepository& repository_;
    PlayerProgress progress_;
    Notifier notifier_;
};

}  // namespace snoopwick
