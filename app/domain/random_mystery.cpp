/*
 * Tells the board how far off random play is, then gathers the cases to choose from and draws one.
 * The choices point into the packs and their case lists, so those must stay alive and unchanged
 * for as long as a choice is used.
 */
#include "domain/random_mystery.h"

namespace snoopwick::random_mystery {

std::string lockedHint(const PlayerProgress& progress) {
    if (progress.randomModeUnlocked()) return {};
    const int missing = PlayerProgress::kSolvedForRandomMode - progress.solvedCount();
    return "Solve " + std::to_string(missing) + " more to unlock Random Mystery";
}

std::vector<CaseChoice> pool(const std::vector<const CasePack*>& packs,
                             const PlayerProgress& progress) {
    std::vector<CaseChoice> all;
    std::vector<CaseChoice> unsolved;
    for (const CasePack* pack : packs) {
        for (const MysteryCase& mysteryCase : pack->cases) {
            all.push_back({pack, &mysteryCase});
            if (!progress.isSolved(mysteryCase.caseId)) unsolved.push_back(all.back());
        }
    }
    // Falls back to the full list, so the result is empty only when the packs hold no cases.
    return unsolved.empty() ? all : unsolved;
}

std::optional<CaseChoice> pick(const std::vector<CaseChoice>& pool, SeededRandom& random) {
    if (pool.empty()) return std::nullopt;
    return pool[static_cast<std::size_t>(random.nextInt(static_cast<int>(pool.size())))];
}

}  // namespace snoopwick::random_mystery
