#pragma once
// Random Mystery: once enough cases are solved (PlayerProgress::randomModeUnlocked), the case board
// offers to open a case picked at random, preferring the cases that are not solved yet.

#include <optional>
#include <string>
#include <vector>

#include "domain/models/case_pack.h"
#include "domain/models/progress.h"
#include "domain/puzzles/seeded_random.h"

namespace snoopwick::random_mystery {

// What the board shows until Random Mystery unlocks, naming how many more cases to solve; empty
// once it is unlocked.
std::string lockedHint(const PlayerProgress& progress);

// One case that Random Mystery may open.
struct CaseChoice {
    const CasePack* pack;
    const MysteryCase* mysteryCase;
};

// The unsolved cases of the packs in pack and case order; every case when all are solved.
std::vector<CaseChoice> pool(const std::vector<const CasePack*>& packs,
                             const PlayerProgress& progress);

// One case of the pool, each equally likely; none when the pool is empty.
std::optional<CaseChoice> pick(const std::vector<CaseChoice>& pool, SeededRandom& random);

}  // namespace snoopwick::random_mystery
