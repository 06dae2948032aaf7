#include <gtest/gtest.h>

#include "screens/case_board_layout.h"

namespace snoopwick {

TEST(CaseBoardLayout, ColumnsChangeAt520And820AndTheGridStopsGrowingAt1100) {
    const struct {
        double available;
        int columns;
        double ratio;
    } cases[] = {{519, 1, 1.45}, {520, 2, 1.1}, {819, 2, 1.1}, {820, 3, 1.1}, {1600, 3, 1.1}};
    for (const auto& c : cases) {
        const int columns = case_board::gridColumns(c.available);
        EXPECT_EQ(columns, c.columns) << c.available;
        EXPECT_DOUBLE_EQ(case_board::cardAspectRatio(columns), c.ratio) << c.available;
    }
    EXPECT_DOUBLE_EQ(case_board::gridWidth(1600), 1100);
    EXPECT_DOUBLE_EQ(case_board::gridWidth(700), 700);
}

TEST(CaseBoardLayout, TheLockedHintCountsDownTheCasesStillToSolve) {
    EXPECT_EQ(case_board::randomMysteryHint(0), "Solve 3 more to unlock Random Mystery");
    EXPECT_EQ(case_board::randomMysteryHint(1), "Solve 2 more to unlock Random Mystery");
    EXPECT_EQ(case_board::randomMysteryHint(2), "Solve 1 more to unlock Random Mystery");
}

TEST(CaseBoardLayout, RandomMysteryPicksAmongUnsolvedCasesOrAllWhenEveryCaseIsSolved) {
    CasePack first;
    first.cases.resize(2);
    first.cases[0].caseId = "a";
    first.cases[1].caseId = "b";
    CasePack second;
    second.cases.resize(1);
    second.cases[0].caseId = "c";
    const std::vector<const CasePack*> packs = {&first, &second};

    const auto ids = [](const std::vector<case_board::CaseChoice>& pool) {
        std::vector<std::string> result;
        for (const auto& choice : pool) result.push_back(choice.mysteryCase->caseId);
        return result;
    };

    PlayerProgress progress;
    progress.cases.set("b", CaseRecord{2, 1, false});
    progress.cases.set("c", CaseRecord{0, 0, false});  // a record without a solve is not solved
    EXPECT_EQ(ids(case_board::randomMysteryPool(packs, progress)),
              (std::vector<std::string>{"a", "c"}));

    progress.cases.set("a", CaseRecord{1, 1, false});
    progress.cases.set("c", CaseRecord{1, 3, false});
    EXPECT_EQ(ids(case_board::randomMysteryPool(packs, progress)),
              (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace snoopwick
