#pragma once

#include <string>
#include <vector>

#include "domain/models/case_pack.h"
#include "domain/models/progress.h"

namespace snoopwick::case_board {

inline constexpr double kMaxGridWidth = 1100;
inline constexpr double kGridSpacing = 16;

// The width the card grid takes from what is available: all of it, up to 1100 px.
double gridWidth(double available);
// 1 column below 520 px of grid width, 2 below 820, 3 from there on.
int gridColumns(double available);
// Card width to height: wider cards in a single column.
double cardAspectRatio(int columns);

// The hint shown until Random Mystery unlocks, naming how many more cases to solve.
std::string randomMysteryHint(int solvedCount);

// One case that Random Mystery may open.
struct CaseChoice {
    const CasePack* pack;
    const MysteryCase* mysteryCase;
};
// The unsolved cases of the packs in pack and case order; every case when all are solved.
std::vector<CaseChoice> randomMysteryPool(const std::vector<const CasePack*>& packs,
                                          const PlayerProgress& progress);

}  // namespace snoopwick::case_board
