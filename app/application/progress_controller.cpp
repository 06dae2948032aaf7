/*
 * Keeps the current progress in memory and changes it by copy: an operation builds a new value
 * from the current one and passes it to `_save`, which publishes and then stores it. Only `reset`
 * goes another way, erasing the store first. Reads come from memory; the repository is read once,
 * on construction.
 */
#include "application/progress_controller.h"

#include "domain/nickname_filter.h"
#include "domain/scoring.h"

namespace snoopwick {

ProgressController::ProgressController(ProgressRepository& repository)
    : repository_(repository), progress_(repository.loadProgress()) {}

void ProgressController::recordPuzzle(const std::string& kind, int hintsUsed) {
    _save(Scoring::recordPuzzle(progress_, kind, hintsUsed));
}

void ProgressController::recordCase(const CasePack& pack, const CaseSession& session) {
    const MysteryCase& mysteryCase = session.mysteryCase();
    std::vector<std::string> clueTexts;
    // The session holds clue numbers, but progress is recorded with the clues' texts, so each
    // number is looked up in the case.
    for (int clue : session.foundClues()) clueTexts.push_back(mysteryCase.clues.at(clue));
    std::vector<std::string> packCaseIds;
    for (const MysteryCase& packCase : pack.cases) packCaseIds.push_back(packCase.caseId);
    _save(Scoring::recordCase(progress_, mysteryCase, session.outcome(), clueTexts,
                              pack.manifest.caseCount, packCaseIds));
}

void ProgressController::toggleFavourite(const std::string& caseId) {
    PlayerProgress next = progress_;
    // The erase reports whether the id was there, so one call both tests and removes: with "a" as
    // the favourite, toggling "a" leaves none and toggling "b" gives both.
    if (!next.favourites.erase(caseId)) next.favourites.insert(caseId);
    _save(std::move(next));
}

void ProgressController::equip(const std::string& slot, const std::string& cosmeticId) {
    PlayerProgress next = progress_;
    next.equipped.set(slot, cosmeticId);
    _save(std::move(next));
}

void ProgressController::setNickname(std::string_view typed) {
    PlayerProgress next = progress_;
    next.nickname = filterNickname(typed);
    _save(std::move(next));
}

void ProgressController::reset() {
    // Goes first so that a failure leaves the current value as it was and no watcher is told of a
    // reset that did not happen.
    repository_.resetProgress();
    progress_ = PlayerProgress{};
    notifier_.notify();
}

void ProgressController::resetPack(const OrderedSet<std::string>& caseIds) {
    PlayerProgress next = progress_;
    // Works on a copy, so watchers see one change with all of the pack's cases gone, not one
    // change for each case.
    for (const auto& caseId : caseIds) {
        next.cases.erase(caseId);
        next.clues.erase(caseId);
    }
    _save(std::move(next));
}

void ProgressController::restore(const PlayerProgress& progress) {
    _save(progress);
}

// Replace and notify before the write, so screens show the change even when the write fails.
// Writes the value that this operation made, even if a watcher has replaced it since.
void ProgressController::_save(PlayerProgress next) {
    // Copied and not moved, because `next` is still needed for the write after the watchers have
    // run.
    progress_ = next;
    notifier_.notify();
    repository_.saveProgress(next);
}

}  // namespace snoopwick
