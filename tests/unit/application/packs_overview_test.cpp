/*
 * Pins the wording that the packs screen shows for a loaded pack, for the install log and for a
 * listing. Packs, progress and log entries are built in memory and passed straight to
 * packCardText, packHasProgress, installLogRows and listingLine. The expected texts are compared
 * whole, so a changed bullet, plural or rounding shows up here.
 */
#include <gtest/gtest.h>

#include "application/packs_overview.h"

namespace snoopwick {
namespace {

// Case ids run from packId-1 to packId-caseCount, which lets a test aim a progress record at one
// case. The manifest's own caseCount is not set, so the number on a card has to come from the
// loaded cases.
CasePack packOf(const std::string& packId, PackOrigin origin, int caseCount,
                bool testSigned = false) {
    CasePack pack;
    pack.manifest.packId = packId;
    pack.manifest.title = packId;
    pack.manifest.ageRange = "6-10";
    pack.manifest.version = SemVer{1, 2, 0};
    pack.origin = origin;
    pack.testSigned = testSigned;
    for (int i = 1; i <= caseCount; ++i) {
        MysteryCase mysteryCase;
        mysteryCase.caseId = packId + "-" + std::to_string(i);
        pack.cases.push_back(mysteryCase);
    }
    return pack;
}

TEST(PacksOverview, CardsCountTheLoadedCasesTheSolvedOnesAndTellWhereThePackCameFrom) {
    PlayerProgress progress;
    progress.cases.set("quillmoor-1", CaseRecord{3, 1, false});
    progress.cases.set("quillmoor-2", CaseRecord{0, 0, false});  // a record, never solved
    progress.cases.set("space-2", CaseRecord{1, 2, false});

    struct Case {
        CasePack pack;
        PackCardText card;
        bool hasProgress;
    };
    // The status depends on origin and signature: a bundled pack names itself as included and
    // cannot be removed, a test-signed one says so, and an installed pack without that mark has an
    // empty status.
    const Case cases[] = {
        {packOf("quillmoor", PackOrigin::bundled, 10),
         {"Ages 6-10 \u2022 10 cases \u2022 v1.2.0", "1 of 10 solved",
          "\u2705 Included with the game", false},
         true},
        {packOf("space", PackOrigin::installed, 3, true),
         {"Ages 6-10 \u2022 3 cases \u2022 v1.2.0", "1 of 3 solved",
          "\U0001F9EA Owner test pack \u2014 playable on this device", true},
         true},
        {packOf("jungle", PackOrigin::installed, 2), {"Ages 6-10 \u2022 2 cases \u2022 v1.2.0", "0 of 2 solved", "", true},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack.manifest.packId);
        const PackCardText card = packCardText(c.pack, progress);
        EXPECT_EQ(card.details, c.card.details);
        EXPECT_EQ(card.solved, c.card.solved);
        EXPECT_EQ(card.status, c.card.status);
        EXPECT_EQ(card.removable, c.card.removable);
        EXPECT_EQ(packHasProgress(c.pack, progress), c.hasProgress);
    }
}

TEST(PacksOverview, TheLogShowsItsNewest30EntriesWithTheirLocalMinute) {
    std::vector<InstallLogEntry> newestFirst;
    const LocalTime first = *parseIso8601("2024-06-01T14:03:59.999");
    // Entry 99 falls at 14:03:59.999 plus 99 minutes, 15:42:59.999, and must read 15:42: seconds
    // are cut off, not rounded. Thirty rows from 99 down end at entry 70, at 15:13.
    for (int i = 99; i >= 0; --i) {
        newestFirst.push_back({first + std::chrono::minutes(i), "entry " + std::to_string(i), i % 2 == 0});
    }
    const auto rows = installLogRows(newestFirst);
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows.front(), (InstallLogRow{false, "entry 99", "2024-06-01 15:42"}));
    EXPECT_EQ(rows.back(), (InstallLogRow{true, "entry 70", "2024-06-01 15:13"}));
    EXPECT_TRUE(installLogRows({}).empty());
}

TEST(PacksOverview, ListingsGiveTheirSizeInWholeMegabytes) {
    struct Case {
        std::optional<long long> sizeBytes;
        std::string line;
    };
    // A megabyte is 1,048,576 bytes here: 27,262,976 is exactly 26 of them. One byte under one and
    // a half rounds down to 1, and an unknown size drops its part of the line together with the
    // bullet.
    const Case cases[] = {
        {27'262'976, "Ages 6-10 \u2022 10 cases \u2022 26 MB"},
        {1'572'864, "Ages 6-10 \u2022 10 cases \u2022 2 MB"},  // 1.5 MiB rounds up
        {1'572'863, "Ages 6-10 \u2022 10 cases \u2022 1 MB"},
        {std::nullopt, "Ages 6-10 \u2022 10 cases"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listingLine({"space-capers", "Space Capers", "", 10, "6-10", c.sizeBytes}),
                  c.line);
    }
}

}  // namespace
}  // namespace snoopwick
