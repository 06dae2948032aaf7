#include "screens/case_board_layout.h"

#include <algorithm>

namespace snoopwick::case_board {

double gridWidth(double available) {
    return std::clamp(available, 0.0, kMaxGridWidth);
}

int gridColumns(double available) {
    const double width = gridWidth(available);
    if (width < 520) return 1;
    if (width < 820) return 2;
    return 3;
}

double cardAspectRatio(int columns) {
    return columns == 1 ? 1.45 : 1.1;
}

std::string randomMysteryHint(int solvedCount) {
    constexpr int kToUnlock = 3;
    return "Solve " + std::to_string(kToUnlock - solvedCount) + " more to unlock Random Mystery";
}

std::vector<CaseChoice> randomMysteryPool(const std::vector<const CasePack*>& packs,
                                          const PlayerProgress& progress) {
    std::vector<CaseChoice> all;
    std::vector<CaseChoice> unsolved;
    for (const CasePack* pack : packs) {
        for (const MysteryCase& mysteryCase : pack->cases) {
            all.push_back({pack, &mysteryCase});
            if (!progress.isSolved(mysteryCase.caseId)) unsolved.push_back(all.back());
        }
    }
    return unsolved.empty() ? all : unsolved;
}

}  // namespace snoopwick::case_board
