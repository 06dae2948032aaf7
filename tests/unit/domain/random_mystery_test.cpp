/*
 * Checks how a random case is offered: a hint counts down until the mode unlocks, pool() gathers
 * the cases that may come up, and pick() draws one of them. The tests feed the same PlayerProgress
 * records to the hint, the unlock check and the pool, so all three must agree on what counts as
 * solved.
 */
#include <gtest/gtest.h>

#include <set>

#include "domain/random_mystery.h"

namespace snoopwick {

namespace {

// Gives each id a record with one solve. The ids passed must differ, since a repeated id would not
// add another solved case.
PlayerProgress solved(std::initializer_list<const char*> caseIds) {
    PlayerProgress progress;
    for (const char* caseId : caseIds) progress.cases.set(caseId, CaseRecord{1, 1, false});
    return progress;
}

// Reduces a pool to its case ids in pool order, so a comparison checks order as well as content.
std::vector<std::string> ids(const std::vector<random_mystery::CaseChoice>& pool) {
    std::vector<std::string> result;
    for (const auto& choice : pool) result.push_back(choice.mysteryCase->caseId);
    return result;
}

}  // namespace

TEST(RandomMystery, TheLockedHintCountsDownTheCasesStillToSolveAndGoesAtThree) {
    EXPECT_EQ(random_mystery::lockedHint(solved({})), "Solve 3 more to unlock Random Mystery");
    EXPECT_EQ(random_mystery::lockedHint(solved({"a"})), "Solve 2 more to unlock Random Mystery");
    EXPECT_EQ(random_mystery::lockedHint(solved({"a", "b"})),
              "Solve 1 more to unlock Random Mystery");
    EXPECT_FALSE(solved({"a", "b"}).randomModeUnlocked());
    EXPECT_TRUE(solved({"a", "b", "c"}).randomModeUnlocked());
    EXPECT_EQ(random_mystery::lockedHint(solved({"a", "b", "c"})), "");
}

TEST(RandomMystery, PicksAmongUnsolvedCasesOrAllWhenEveryCaseIsSolved) {
    CasePack first;
    first.cases.resize(2);
    first.cases[0].caseId = "a";
    first.cases[1].caseId = "b";
    CasePack second;
    second.cases.resize(1);
    second.cases[0].caseId = "c";
    const std::vector<const CasePack*> packs = {&first, &second};

    PlayerProgress progress;
    progress.cases.set("b", CaseRecord{2, 1, false});
    progress.cases.set("c", CaseRecord{0, 0, false});  // a record without a solve is not solved
    const auto some = random_mystery::pool(packs, progress);
    EXPECT_EQ(ids(some), (std::vector<std::string>{"a", "c"}));
    // A choice points at the caller's own pack, so the packs must outlive the pool.
    EXPECT_EQ(some[1].pack, &second);

    progress.cases.set("a", CaseRecord{1, 1, false});
    progress.cases.set("c", CaseRecord{1, 3, false});
    EXPECT_EQ(ids(random_mystery::pool(packs, progress)),
              (std::vector<std::string>{"a", "b", "c"}));
}

TEST(RandomMystery, EveryCaseOfThePoolCanComeUpAndAnEmptyPoolGivesNone) {
    CasePack pack;
    pack.cases.resize(4);
    for (int i = 0; i < 4; ++i) pack.cases[i].caseId = std::string(1, static_cast<char>('a' + i));
    const auto pool = random_mystery::pool({&pack}, {});
    // The fixed seed makes the hundred draws the same on each run. They share one generator,
    // because a new one per draw would repeat the same pick.
    SeededRandom random(7);
    std::set<std::string> picked;
    for (int i = 0; i < 100; ++i) picked.insert(random_mystery::pick(pool, random)->mysteryCase->caseId);
    EXPECT_EQ(picked.size(), 4u);
    // The result for an empty pool tests as false, so callers must check it before following it.
    EXPECT_FALSE(random_mystery::pick({}, random));
}

}  // namespace snoopwick
