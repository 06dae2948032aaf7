/*
 * Tests the puzzle screen at two levels. The model tests drive the view model directly against a
 * registry with fake speech and sound, and compare the recorded calls with what should be said and
 * played. The page tests open the same puzzle in a QML window and click or type as a child would,
 * up to the result handed back to the opener. Both depend on fixed seeds: a test generates the
 * dealt puzzle a second time to learn which tiles spell the word.
 */
#include <gtest/gtest.h>

#include <QQmlProperty>
#include <algorithm>

#include "puzzles/puzzle_screen_view_model.h"
#include "puzzles/word_view_model.h"
#include "support/fake_sound_player.h"
#include "support/fake_speech_engine.h"
#include "support/puzzle_screen_opener.h"
#include "support/qml_harness.h"
#include "support/qt_wait.h"
#include "support/test_registry.h"

namespace snoopwick {
namespace {

using namespace std::chrono_literals;

// What the word puzzle's screen says as a puzzle is dealt: the case's goal, then the instruction.
constexpr const char* kWordTask = "Spell the password. Unscramble the letters to spell a detective word.";

// The seed is 90 plus the attempt, so the first puzzle has seed 90 and the one after newPuzzle has
// 91. Tests that generate the same puzzle again must use these numbers.
PuzzleSetup wordSetup(std::vector<std::string> hints = {"Look closely."}) {
    return {.kind = PuzzleKind::word,
            .difficulty = 1,
            .type = "Spelling",
            .goal = "Spell the password.",
            .hints = std::move(hints),
            .seedFor = [](int attempt) { return 90 + static_cast<std::uint64_t>(attempt); }};
}

// The tile ids of the word's letters in the order that spells it (or, with `wrongly`, in their
// scrambled order, which never spells it).
std::vector<int> spelling(const PuzzleData& data, bool wrongly = false) {
    const auto& word = std::get<WordPuzzle>(data.record);
    std::vector<int> ids;
    // Marks letters already taken, so a word with the same letter twice gets two different tiles.
    std::vector<bool> used(word.letters.size());
    for (std::size_t i = 0; i < word.answer.size(); ++i) {
        if (wrongly) {
            // Tiles 1, 2, 3 and so on, as they lie.
            ids.push_back(static_cast<int>(i) + 1);
            continue;
        }
        // Takes the first unused tile with the wanted letter. For the answer CLUE dealt as L, C,
        // E, U the ids are 2, 1, 4, 3.
        for (std::size_t j = 0; j < word.letters.size(); ++j) {
            if (!used[j] && word.letters[j][0] == word.answer[i]) {
                used[j] = true;
                ids.push_back(static_cast<int>(j) + 1);
                break;
            }
        }
    }
    return ids;
}

class PuzzleScreenModelTest : public ::testing::Test {
protected:
    PuzzleScreenModelTest()
        : speech(std::make_shared<testing::FakeSpeechEngine::Journal>()),
          sounds(std::make_shared<testing::FakeSoundPlayer::Journal>()),
          world({.speechEngines = testing::FakeSpeechEngine::factory(speech),
                 .soundPlayers = testing::FakeSoundPlayer::factory(sounds)}) {
        // The library has to be loaded before open, which takes the built-in pack from it.
        world.loadLibrary();
        screen.useRegistry(*world.registry);
    }

    // Deals attempt 0. Settings that a test wants in force for the first spoken task must be
    // changed before this call.
    void open(PuzzleSetup setup = wordSetup()) {
        const auto library = world.registry->library().value().library;
        ASSERT_NE(library, nullptr);
        screen.setOpening({std::move(setup), std::make_shared<const CasePack>(library->builtIn)});
    }

    // Fetched on every call, because newPuzzle puts another view in place. It works only while the
    // puzzle is a word puzzle, as the cast gives null for other kinds.
    WordViewModel& word() { return *qobject_cast<WordViewModel*>(screen.view()); }
    // The puzzle that the screen deals for this attempt, generated with the same kind, difficulty
    // and seed. It is kept in a member so that the reference outlives the call, but the next call
    // overwrites it.
    const PuzzleData& dealt(int attempt) {
        dealtData = PuzzleData::generate(PuzzleKind::word, 1, 90 + attempt, "spelling");
        return dealtData;
    }

    // The texts alone, in order: the prefix "speak " is six characters long, and other calls such
    // as "stop" are left out.
    std::vector<std::string> spoken() const {
        std::vector<std::string> lines;
        for (const auto& call : speech->calls)
            if (call.starts_with("speak ")) lines.push_back(call.substr(6));
        return lines;
    }
    long cuesPlayed() const {
        return std::ranges::count_if(sounds->calls, [](const std::string& call) {
            return call.starts_with("[stop] play");
        });
    }

    // The journals are declared before world because its initialiser builds the fake engines and
    // players from them.
    std::shared_ptr<testing::FakeSpeechEngine::Journal> speech;
    std::shared_ptr<testing::FakeSoundPlayer::Journal> sounds;
    testing::TestRegistry world;
    PuzzleScreenViewModel screen;
    PuzzleData dealtData;
};

TEST_F(PuzzleScreenModelTest, HintsAreCaptionedAndSpokenAndCountedOverEveryAttempt) {
    open();
    EXPECT_EQ(screen.title(), "🔤 Word scramble");
    EXPECT_EQ(screen.caseNote(), "📜 Case note: Spell the password.");
    EXPECT_FALSE(screen.showsCaption());

    screen.takeHint();
    screen.takeHint();
    // The setup has one hint text, so later hints repeat it behind other opening words.
    EXPECT_EQ(screen.caption(), "Bigger hint! Look closely.");
    EXPECT_EQ(screen.captionEmoji(), "💡");
    EXPECT_EQ(word().hintLevel(), 2);
    EXPECT_EQ(cuesPlayed(), 2);

    WordViewModel* first = &word();
    screen.newPuzzle();
    EXPECT_NE(&word(), first);
    // The view's hint level starts again with each puzzle, while the count for the result goes on.
    EXPECT_EQ(word().hintLevel(), 0);
    EXPECT_EQ(screen.hintButtonLabel(), "Need a hint?");
    EXPECT_EQ(screen.caption(), "Here is a fresh puzzle. You can do it!");
    for (int i = 0; i < 3; ++i) screen.takeHint();
    EXPECT_EQ(screen.hintButtonLabel(), "All hints used");
    EXPECT_FALSE(screen.canTakeHint());

    EXPECT_EQ(spoken(), (std::vector<std::string>{
                            kWordTask,
                            "Hint: Look closely. Look for the glowing help on the puzzle.",
                            "Bigger hint! Look closely.", kWordTask,
                            "Hint: Look closely. Look for the glowing help on the puzzle.",
                            "Bigger hint! Look closely.", "Bigger hint! Look closely."}));
    // Two hints on the first puzzle and three on the second: 2 + 3 = 5.
    EXPECT_EQ(screen.collect().hintsUsed(), 5);
    // Collecting the clue also silences the speech, so the stop comes last.
    EXPECT_EQ(speech->calls.back(), "stop");
}

TEST_F(PuzzleScreenModelTest, AHintKeepsWhatTheChildHasAlreadyPlayed) {
    open();
    const int firstLetter = spelling(dealt(0))[0];
    word().tapLetter(firstLetter);
    WordViewModel* before = &word();
    screen.takeHint();
    EXPECT_EQ(&word(), before);
    // The tapped letter cannot be tapped again, so it is still in the word after the hint. Tile
    // ids start at 1, rows at 0.
    EXPECT_FALSE(word().letters()->data(word().letters()->index(firstLetter - 1, 0),
                                        word().letters()->roleNames().key("tappable"))
                     .toBool());
}

TEST_F(PuzzleScreenModelTest, ARightMovePlaysTheClueCueAndSolvingIsSpoken) {
    open();
    // A full word in the wrong order: it brings a caption but no cue.
    for (const int id : spelling(dealt(0), true)) word().tapLetter(id);
    EXPECT_EQ(screen.captionEmoji(), "🤔");
    EXPECT_EQ(cuesPlayed(), 0);
    EXPECT_EQ(spoken(), std::vector<std::string>{kWordTask});  // feedback is shown, not spoken

    // The wrong letters go back by themselves after a moment. Until nothing is left to undo, their
    // tiles are used up and the right spelling could not be tapped.
    ASSERT_TRUE(testing::waitUntil([&] { return word().canUndo() == false; }, 3s));
    for (const int id : spelling(dealt(0))) word().tapLetter(id);
    EXPECT_TRUE(screen.solved());
    EXPECT_EQ(screen.caption(), "Puzzle solved! You earned a clue.");
    EXPECT_EQ(screen.captionEmoji(), "🎉");
    // One cue for the whole word, not one for each letter.
    EXPECT_EQ(cuesPlayed(), 1);
    EXPECT_EQ(spoken(), (std::vector<std::string>{kWordTask, "Puzzle solved! You earned a clue."}));
}

TEST_F(PuzzleScreenModelTest, WithCaptionsOffNothingIsShownButHintsAreStillSpoken) {
    GameSettings settings = world.registry->settings().value();
    // Only the captions are switched off here; narration has its own setting.
    settings.captions = false;
    world.registry->settings().update(settings);
    open();
    screen.takeHint();
    EXPECT_FALSE(screen.showsCaption());
    EXPECT_EQ(spoken().size(), 2u);  // the task and the hint
}

// A child who cannot read yet hears what to do whenever a puzzle is dealt, and the speaker beside
// the note says it again; the moves that follow are only shown.
TEST_F(PuzzleScreenModelTest, TheTaskIsSpokenWhenAPuzzleIsDealtAndNotOnMoves) {
    open();
    EXPECT_EQ(spoken(), std::vector<std::string>{kWordTask});
    EXPECT_EQ(screen.spokenTask(), kWordTask);
    word().tapLetter(spelling(dealt(0))[0]);
    EXPECT_EQ(spoken().size(), 1u);
    screen.newPuzzle();
    EXPECT_EQ(spoken(), (std::vector<std::string>{kWordTask, kWordTask}));
    // The second puzzle has its own letters, hence attempt 1.
    word().tapLetter(spelling(dealt(1))[0]);
    EXPECT_EQ(spoken().size(), 2u);
}

TEST_F(PuzzleScreenModelTest, TheLogicTaskCarriesEveryStatement) {
    PuzzleSetup setup = wordSetup();
    // Only the kind and the type change; the seeds stay those of the word setup, so the first
    // puzzle again has seed 90.
    setup.kind = PuzzleKind::logic;
    setup.type = "Logic";
    open(setup);
    // Held in a variable because logic below refers into it.
    const PuzzleData dealtLogic = PuzzleData::generate(PuzzleKind::logic, 1, 90, "logic");
    const auto& logic = std::get<LogicPuzzle>(dealtLogic.record);
    ASSERT_EQ(spoken().size(), 1u);
    EXPECT_TRUE(spoken()[0].starts_with(
        "Spell the password. Read what the witnesses said. Who fits ALL of it?"));
    for (const std::string& statement : logic.statements)
        EXPECT_NE(spoken()[0].find(statement), std::string::npos) << statement;
}

TEST_F(PuzzleScreenModelTest, WithNarrationOffNothingIsSpoken) {
    GameSettings settings = world.registry->settings().value();
    settings.narration = false;
    world.registry->settings().update(settings);
    open();
    screen.takeHint();
    screen.newPuzzle();
    EXPECT_TRUE(spoken().empty());
}

TEST_F(PuzzleScreenModelTest, AWrongWordOfAnEarlierAttemptNeverReachesTheNewView) {
    open();
    // The full wrong word starts the delayed clearing, and newPuzzle follows before it is due.
    for (const int id : spelling(dealt(0), true)) word().tapLetter(id);
    screen.newPuzzle();
    const int firstLetter = spelling(dealt(1))[0];
    word().tapLetter(firstLetter);
    int changes = 0;
    // Connected after the tap, so the tap's own change is not counted.
    QObject::connect(&word(), &PuzzleViewModel::changed, [&changes] { ++changes; });
    // This wait is meant to run out: a change in this time would be the old view's clearing
    // reaching the new one.
    EXPECT_FALSE(testing::waitUntil([&] { return changes > 0; }, 1200ms));
    // The letter tapped in the new puzzle is still in place.
    EXPECT_TRUE(word().canUndo());
}

TEST_F(PuzzleScreenModelTest, TheAutomationRecordExistsOnlyWhileTheSnapshotIsOn) {
    open();
    EXPECT_TRUE(screen.automationRecord().isEmpty());
    // The variable is looked at on each call: the same screen gave an empty record just before.
    qputenv("SNOOPWICK_AUTOMATION_SNAPSHOT", "/dev/null");
    const QVariantMap record = screen.automationRecord();
    qunsetenv("SNOOPWICK_AUTOMATION_SNAPSHOT");
    const QVariantMap puzzle = record.value(QStringLiteral("puzzle")).toMap();
    EXPECT_EQ(puzzle.value(QStringLiteral("kind")).toString(), "word");
    EXPECT_EQ(puzzle.value(QStringLiteral("seed")).toULongLong(), 90u);
    EXPECT_EQ(puzzle.value(QStringLiteral("puzzle")).toMap().value(QStringLiteral("answer")),
              QString::fromStdString(std::get<WordPuzzle>(dealt(0).record).answer));
}

class PuzzlePageTest : public ::testing::Test {
protected:
    void open() {
        navigation = harness.load(testing::kPuzzleScreenOpener);
        ASSERT_NE(navigation, nullptr);
        // The opening has to be set before openPuzzle is invoked, which makes the page from it.
        navigation->setProperty("opening", QVariant::fromValue(PuzzleOpening{
                                               wordSetup(), std::make_shared<const CasePack>()}));
        QMetaObject::invokeMethod(navigation, "openPuzzle");
        // The first tile stands for the whole page being there; clicks before that would find no
        // items.
        ASSERT_TRUE(testing::waitUntil([&] { return item("puzzle-tile-1"); }));
    }
    QQuickItem* item(const char* key) { return testing::findItem(navigation, key); }
    // Clicks the item as laid out now: a click can move what is below it.
    void click(const std::string& key) {
        // Laying out comes before the lookup and the click, so that the click goes to the tile's
        // final place.
        harness.settle();
        QQuickItem* target = item(key.c_str());
        ASSERT_NE(target, nullptr) << key;
        harness.click(target);
    }
    void spell(const PuzzleData& data) {
        for (const int id : spelling(data)) click("puzzle-tile-" + std::to_string(id));
    }
    // Reads "nothing yet" until the page hands something back, which is how the tests know that it
    // has closed.
    QString received() { return navigation->property("received").toString(); }

    testing::QmlHarness harness;
    QQuickItem* navigation = nullptr;
};

TEST_F(PuzzlePageTest, CollectingTheClueHandsTheHintCountToTheOpener) {
    open();
    click("puzzle-hint");
    // The same puzzle as attempt 0 of wordSetup; with another seed the clicks would not spell the
    // word.
    spell(PuzzleData::generate(PuzzleKind::word, 1, 90, "spelling"));
    // The collect button shows only once the puzzle is solved, and it takes the hint button's
    // place.
    ASSERT_TRUE(testing::waitUntil([&] { return item("puzzle-collect")->isVisible(); }));
    EXPECT_FALSE(item("puzzle-hint")->isVisible());
    click("puzzle-collect");
    ASSERT_TRUE(testing::waitUntil([&] { return received() != "nothing yet"; }));
    EXPECT_EQ(received(), "hints 1");
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

TEST_F(PuzzlePageTest, TheBackButtonHandsBackNothingEvenWhenSolved) {
    open();
    spell(PuzzleData::generate(PuzzleKind::word, 1, 90, "spelling"));
    ASSERT_TRUE(testing::waitUntil([&] { return item("puzzle-collect")->isVisible(); }));
    click("top-bar-back");
    ASSERT_TRUE(testing::waitUntil([&] { return received() != "nothing yet"; }));
    // Differs from "nothing yet": the page did close, but without a hint count.
    EXPECT_EQ(received(), "no result");
}

TEST_F(PuzzlePageTest, TilesAreButtonsWithTheirSpokenLabelsAndTheKeyboardPlaysThem) {
    open();
    QQuickItem* first = item("puzzle-tile-1");
    // Read before the key press, since the spoken label changes once the tile is selected.
    const QString letter = QQmlProperty::read(first, "text").toString();
    EXPECT_TRUE(harness.accessibleNames().contains("Letter " + letter));
    first->forceActiveFocus(Qt::TabFocusReason);
    harness.type({}, Qt::Key_Space);
    ASSERT_TRUE(testing::waitUntil([&] {
        return harness.accessibleNames().contains("Letter " + letter + ", selected");
    }));
    // The key goes to the focused item, so the first tile must still have the focus after it was
    // played.
    harness.type({}, Qt::Key_Right);
    EXPECT_TRUE(item("puzzle-tile-2")->hasActiveFocus());
}

}  // namespace
}  // namespace snoopwick
