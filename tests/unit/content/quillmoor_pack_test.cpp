#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "data/content_repository.h"
#include "domain/models/challenge_level.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"

// The pack that ships with the game is the whole game for most children. These tests hold it to
// the rules that its files alone cannot show: every picture and sound it names is there, every
// puzzle earns a clue, and it grows harder from case to case.
namespace snoopwick {
namespace {

class QuillmoorPack : public ::testing::Test {
protected:
    bool shipped(const std::string& relativePath) const { return assets.contains(pack.root + "/" + relativePath); }

    FolderAssetBundle assets{SNOOPWICK_SOURCE_DIR};
    LocalFileSystem files;
    CasePack pack = ContentRepository(assets, files).loadBundled();
};

TEST_F(QuillmoorPack, ShipsEveryPictureAndSoundItNames) {
    EXPECT_TRUE(shipped(pack.manifest.coverImage)) << pack.manifest.coverImage;
    ASSERT_TRUE(pack.manifest.badgeImage);
    EXPECT_TRUE(shipped(*pack.manifest.badgeImage)) << *pack.manifest.badgeImage;
    for (const MysteryCase& mysteryCase : pack.cases) {
        const std::string* scene = findIn(pack.backgrounds, mysteryCase.caseId);
        const std::string* cue = findIn(pack.caseCues, mysteryCase.caseId);
        ASSERT_TRUE(scene && cue) << mysteryCase.caseId << " needs a scene picture and a briefing sound";
        EXPECT_TRUE(shipped(*scene)) << *scene;
        EXPECT_TRUE(shipped(*cue)) << *cue;
    }
    for (const char* name : {"clueFound", "hint", "caseComplete", "townAmbience"}) {
        const std::string* sound = findIn(pack.globalCues, name);
        ASSERT_TRUE(sound) << name;
        EXPECT_TRUE(shipped(*sound)) << *sound;
    }
}

TEST_F(QuillmoorPack, EveryPuzzleEarnsAClueAndEveryAnswerBelongsToOneCase) {
    std::set<std::string> answers;
    for (const MysteryCase& mysteryCase : pack.cases) {
        // The scene holds the first clue and puzzle j reveals clue j + 1: with fewer clues than
        // that, the last puzzles of the case would reveal nothing.
        EXPECT_GE(mysteryCase.clues.size(), mysteryCase.puzzles.size() + 1) << mysteryCase.caseId;
        // The other cases' answers are the wrong choices of the accusation.
        EXPECT_TRUE(answers.insert(mysteryCase.answer).second) << mysteryCase.caseId;
    }
}

TEST_F(QuillmoorPack, GrowsHarderFromCaseToCaseAndFromLevelToLevel) {
    constexpr std::array<ChallengeLevel, 3> levels{ChallengeLevel::rookie, ChallengeLevel::detective,
                                                   ChallengeLevel::superSleuth};
    for (std::size_t i = 0; i < pack.cases.size(); ++i) {
        const MysteryCase& mysteryCase = pack.cases[i];
        EXPECT_LE(mysteryCase.difficultyFor(levels[0]), mysteryCase.difficultyFor(levels[1])) << mysteryCase.caseId;
        EXPECT_LE(mysteryCase.difficultyFor(levels[1]), mysteryCase.difficultyFor(levels[2])) << mysteryCase.caseId;
        EXPECT_LT(mysteryCase.difficultyFor(levels[0]), mysteryCase.difficultyFor(levels[2])) << mysteryCase.caseId;
        if (i == 0) continue;
        const MysteryCase& previous = pack.cases[i - 1];
        for (const ChallengeLevel level : levels) {
            EXPECT_LE(previous.difficultyFor(level), mysteryCase.difficultyFor(level))
                << mysteryCase.caseId << " at " << nameOf(level);
        }
        EXPECT_LE(previous.puzzles.size(), mysteryCase.puzzles.size()) << mysteryCase.caseId;
    }
}

}  // namespace
}  // namespace snoopwick
