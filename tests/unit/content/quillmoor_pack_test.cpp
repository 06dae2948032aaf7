#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/content_repository.h"
#include "domain/models/challenge_level.h"
#include "domain/puzzles/puzzle_kind.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "support/lower_case.h"

// The pack that ships with the game is the whole game for most children. These tests hold it to
// the rules that its files alone cannot show: every picture and sound it names is there, every
// puzzle earns a clue and gets the kind it is written for, no answer gives itself away, briefings
// are easy to follow by ear, and it grows harder from case to case (tools/assets/README.md).
namespace snoopwick {
namespace {

// The kind that each puzzle of the pack is written for, in case and puzzle order. Type texts are
// free text mapped by keywords in a fixed order, so a small edit can land on another kind (a
// keyword of an earlier row) or on the hash fallback; every text is pinned here.
struct IntendedKind {
    const char* caseId;
    const char* type;
    PuzzleKind kind;
};

constexpr IntendedKind kIntendedKinds[] = {
    {"missing-museum-crown", "hidden object", PuzzleKind::hiddenObject},
    {"park-picnic-puzzle", "basket count", PuzzleKind::counting},
    {"park-picnic-puzzle", "garden path", PuzzleKind::maze},
    {"library-sock-mystery", "spot the difference", PuzzleKind::spotDifference},
    {"library-sock-mystery", "story time logic", PuzzleKind::logic},
    {"jingling-shop-bell", "paw footprint match", PuzzleKind::matching},
    {"jingling-shop-bell", "letter scramble", PuzzleKind::word},
    {"doughnut-mix-up", "number lock", PuzzleKind::sequence},
    {"doughnut-mix-up", "doughnut count", PuzzleKind::counting},
    {"doughnut-mix-up", "delivery route", PuzzleKind::maze},
    {"classroom-hamster-hunt", "sort the classroom things", PuzzleKind::sorting},
    {"classroom-hamster-hunt", "music memory", PuzzleKind::memory},
    {"classroom-hamster-hunt", "hidden in the music room", PuzzleKind::hiddenObject},
    {"thirteen-bongs", "bell rhythm", PuzzleKind::sequence},
    {"thirteen-bongs", "sound match", PuzzleKind::matching},
    {"thirteen-bongs", "compare the tower photos", PuzzleKind::spotDifference},
    {"runaway-toy-boats", "boat route", PuzzleKind::maze},
    {"runaway-toy-boats", "pond photo difference", PuzzleKind::spotDifference},
    {"runaway-toy-boats", "count the ducklings", PuzzleKind::counting},
    {"runaway-toy-boats", "group the pond things", PuzzleKind::sorting},
    {"snowman-missing-nose", "hidden in the snow", PuzzleKind::hiddenObject},
    {"snowman-missing-nose", "spell the secret word", PuzzleKind::word},
    {"snowman-missing-nose", "match the prints", PuzzleKind::matching},
    {"snowman-missing-nose", "hoofprint pattern", PuzzleKind::sequence},
    {"dinosaur-missing-bone", "memory cards", PuzzleKind::memory},
    {"dinosaur-missing-bone", "training card logic", PuzzleKind::logic},
    {"dinosaur-missing-bone", "word scramble", PuzzleKind::word},
    {"dinosaur-missing-bone", "treasure map", PuzzleKind::maze},
};

std::size_t wordCount(const std::string& sentence) {
    std::istringstream words(sentence);
    return static_cast<std::size_t>(std::distance(std::istream_iterator<std::string>(words), {}));
}

// Words that carry meaning, lower case, without a plural or possessive "s", so that "Boats" and
// "boat" or "Snowman's" and "snowman" count as one word.
std::set<std::string> contentWords(const std::string& text) {
    static const std::set<std::string> kLittleWords{"the", "that", "and", "for", "with", "his", "her", "its"};
    std::set<std::string> words;
    std::string word;
    const auto finish = [&] {
        if (word.size() > 3 && word.back() == 's') word.pop_back();
        if (word.size() > 2 && !kLittleWords.contains(word)) words.insert(word);
        word.clear();
    };
    for (const char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            finish();
        }
    }
    finish();
    return words;
}

std::vector<std::string> sentencesOf(const std::string& text) {
    std::vector<std::string> sentences;
    std::string sentence;
    for (const char c : text) {
        sentence += c;
        if (c == '.' || c == '!' || c == '?') {
            sentences.push_back(sentence);
            sentence.clear();
        }
    }
    if (wordCount(sentence) > 0) sentences.push_back(sentence);
    return sentences;
}

class QuillmoorPack : public ::testing::Test {
protected:
    bool shipped(const std::string& relativePath) const { return assets.contains(pack.root + "/" + relativePath); }

    FolderAssetBundle assets{SNOOPWICK_SOURCE_DIR};
    LocalFileSystem files;
    CasePack pack = ContentRepository(assets, files).loadBundled();
};

TEST_F(QuillmoorPack, EveryPuzzleTypeGivesTheKindItIsWrittenFor) {
    std::size_t row = 0;
    std::map<PuzzleKind, std::set<std::string>> casesOfKind;
    for (const MysteryCase& mysteryCase : pack.cases) {
        for (const PuzzleSpec& puzzle : mysteryCase.puzzles) {
            ASSERT_LT(row, std::size(kIntendedKinds)) << "no intended kind for a puzzle of " << mysteryCase.caseId;
            const IntendedKind& intended = kIntendedKinds[row++];
            EXPECT_EQ(mysteryCase.caseId, intended.caseId);
            EXPECT_EQ(puzzle.type, intended.type) << mysteryCase.caseId;
            EXPECT_EQ(nameOf(puzzleKindFromType(puzzle.type)), nameOf(intended.kind)) << puzzle.type;
            casesOfKind[intended.kind].insert(mysteryCase.caseId);
        }
    }
    EXPECT_EQ(row, std::size(kIntendedKinds)) << "intended kinds left over: the pack has fewer puzzles";
    // Every kind of puzzle is played in at least two cases of the pack.
    for (const PuzzleKind kind : kPuzzleKinds) EXPECT_GE(casesOfKind[kind].size(), 2u) << nameOf(kind);
}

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

TEST_F(QuillmoorPack, EveryPuzzleEarnsAClue) {
    for (const MysteryCase& mysteryCase : pack.cases) {
        // The scene holds the first clue and puzzle j reveals clue j + 1: with fewer clues than
        // that, the last puzzles of the case would reveal nothing.
        EXPECT_GE(mysteryCase.clues.size(), mysteryCase.puzzles.size() + 1) << mysteryCase.caseId;
    }
}

// A child who can match the right answer to the case's title needs none of the clues, so no answer
// may repeat a word of its own title, and no two cases may share an answer.
TEST_F(QuillmoorPack, AnswersAreDistinctAndNeverEchoTheirOwnTitle) {
    std::set<std::string> answers;
    for (const MysteryCase& mysteryCase : pack.cases) {
        EXPECT_TRUE(answers.insert(mysteryCase.answer).second) << mysteryCase.caseId;
        const std::set<std::string> answerWords = contentWords(mysteryCase.answer);
        for (const std::string& word : contentWords(mysteryCase.title)) {
            EXPECT_FALSE(answerWords.contains(word)) << mysteryCase.caseId << ": \"" << word << "\" is in the title";
        }
    }
}

// The wrong choices are the case's own suspects, one ruled out by each of three different clues.
// The scene's clue rules out one at most, so that a puzzle's clue is needed before the answer is
// certain; and no suspect is the answer of any case, which one pass through the pack would spoil.
TEST_F(QuillmoorPack, EveryCaseHasThreeSuspectsRuledOutByDifferentClues) {
    std::set<std::string> answers;
    for (const MysteryCase& mysteryCase : pack.cases) answers.insert(text::foldCase(mysteryCase.answer));
    for (const MysteryCase& mysteryCase : pack.cases) {
        ASSERT_EQ(mysteryCase.suspects.size(), 3u) << mysteryCase.caseId;
        std::set<int> rulingClues;
        int ruledOutByTheScene = 0;
        for (const CaseSuspect& suspect : mysteryCase.suspects) {
            EXPECT_TRUE(rulingClues.insert(suspect.ruledOutBy).second)
                << mysteryCase.caseId << ": clue " << suspect.ruledOutBy << " rules out two suspects";
            if (suspect.ruledOutBy == 1) ++ruledOutByTheScene;
            EXPECT_FALSE(answers.contains(text::foldCase(suspect.answer))) << mysteryCase.caseId << ": " << suspect.answer;
        }
        EXPECT_LE(ruledOutByTheScene, 1) << mysteryCase.caseId;
    }
}

// The briefing is read aloud before anything else: short sentences that a six-year-old can follow.
TEST_F(QuillmoorPack, BriefingSentencesStayShort) {
    constexpr std::size_t kLongestSentence = 15;
    for (const MysteryCase& mysteryCase : pack.cases) {
        for (const std::string& sentence : sentencesOf(mysteryCase.briefing)) {
            EXPECT_LE(wordCount(sentence), kLongestSentence) << mysteryCase.caseId << ": " << sentence;
        }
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
