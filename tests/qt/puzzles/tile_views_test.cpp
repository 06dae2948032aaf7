/*
 * Covers the views made of tiles, mostly through their models and once on screen. Puzzle records
 * name cells by index from 0 while taps count from 1, so the tests also pin that shift. A move
 * made in one place must show up in others: a choice fills the missing step, a found difference
 * marks both pictures, and a found object marks its chip.
 */
#include <gtest/gtest.h>

#include <QQmlProperty>

#include "puzzles/hidden_object_view_model.h"
#include "puzzles/sequence_view_model.h"
#include "puzzles/spot_difference_view_model.h"
#include "support/model_cells.h"
#include "support/qml_harness.h"
#include "support/qt_wait.h"
#include "unit/puzzles/play/play_test_helpers.h"

namespace snoopwick {
namespace {

using testing::item;
using testing::roleOf;

TEST(TileViewModels, TheMissingStepIsTheLastOfTheStepsAndShowsTheAnswerOnceFound) {
    SequenceViewModel sequence(SequencePuzzle{.shown = {"2", "4", "6"},
                                              .choices = {"7", "8", "9"},
                                              .answer = "8",
                                              .rule = "Add 2 each time."});
    std::vector<PlayStep> moves;
    QObject::connect(&sequence, &PuzzleViewModel::moved,
                     [&moves](const PlayStep& step) { moves.push_back(step); });
    QAbstractItemModel* steps = sequence.steps();
    // Three shown steps and one row for the missing one, which is therefore row 3.
    ASSERT_EQ(steps->rowCount(), 4);
    EXPECT_EQ(roleOf(steps, 3, "spokenLabel").toString(), "Missing step, selected");

    // Choices go by number, not by the value on them: 1 is "7", which is wrong, and 2 is "8".
    sequence.choose(1);
    EXPECT_EQ(roleOf(sequence.choices(), 0, "spokenLabel").toString(), "Choose 7, not this one");
    sequence.choose(2);
    // The wrong choice counts as a move too, so the solving one is at index 1.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_TRUE(moves[1].solved);
    EXPECT_EQ(roleOf(steps, 3, "text").toString(), "8");
    EXPECT_EQ(roleOf(steps, 3, "spokenLabel").toString(), "Next: 8, found");
}

TEST(TileViewModels, TheSpotTheDifferenceInstructionCountsWhatIsFound) {
    const PuzzleItem apple = item("apple"), puppy = item("puppy"), rocket = item("rocket");
    SpotDifferenceViewModel spot(SpotDifferencePuzzle{.columns = 2,
                                                      .left = {apple, puppy, apple, puppy},
                                                      .right = {apple, rocket, apple, puppy},
                                                      .differences = {1}});
    // The instruction holds the running count, so the view has to announce a change for a screen
    // to read it again.
    int changes = 0;
    QObject::connect(&spot, &PuzzleViewModel::changed, [&changes] { ++changes; });
    EXPECT_EQ(spot.instruction(), "Tap the 1 things that changed in the right-hand picture. Found 0.");
    EXPECT_EQ(roleOf(spot.before(), 1, "tileId").toInt(), 0);  // the left picture is only shown
    // Difference 1 is the second cell, which is tile 2 in the right picture.
    spot.tapAfter(2);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(spot.instruction(), "Tap the 1 things that changed in the right-hand picture. Found 1.");
    // The find was made on the right, yet the left picture's matching cell is marked as well.
    EXPECT_EQ(roleOf(spot.before(), 1, "spokenLabel").toString(), "Left picture: puppy, found");
}

TEST(TileViewModels, AFoundTargetTurnsItsChipGreen) {
    const PuzzleItem apple = item("apple"), puppy = item("puppy"), rocket = item("rocket");
    // Targets are indexes into the items, and the chips keep the order of the targets: 2 makes the
    // rocket chip 0, and 0 makes the apple chip 1.
    HiddenObjectViewModel hidden(
        HiddenObjectPuzzle{.columns = 3, .items = {apple, puppy, rocket}, .targets = {2, 0}});
    QAbstractItemModel* chips = hidden.chips();
    ASSERT_EQ(chips->rowCount(), 2);
    EXPECT_EQ(roleOf(chips, 0, "name").toString(), "rocket");
    hidden.tapCell(1);  // the apple, second on the list, found first
    // Chip 0 must stay unfound, which shows that chips are matched by their target and not by the
    // order of finding.
    EXPECT_FALSE(roleOf(chips, 0, "found").toBool());
    EXPECT_TRUE(roleOf(chips, 1, "found").toBool());
    EXPECT_EQ(roleOf(hidden.scene(), 0, "spokenLabel").toString(), "apple, found");
}

TEST(TileViewModels, ThePicturesStandSideBySideOnlyWhenThereIsRoom) {
    const PuzzleItem apple = item("apple"), puppy = item("puppy"), rocket = item("rocket");
    // Declared outside the loop, so it outlives each harness whose view points to it.
    SpotDifferenceViewModel spot(SpotDifferencePuzzle{.columns = 2,
                                                      .left = {apple, puppy, apple, puppy},
                                                      .right = {apple, rocket, apple, puppy},
                                                      .differences = {1}});
    for (const int width : {700, 500}) {
        testing::QmlHarness harness;
        QQuickItem* view = harness.load(QStringLiteral("import Snoopwick\nSpotDifferenceView { width: %1 }\n")
                                            .arg(width)
                                            .toUtf8());
        ASSERT_NE(view, nullptr);
        QQmlProperty::write(view, "view", QVariant::fromValue(&spot));
        // Positions are read only after the layout has settled.
        ASSERT_TRUE(harness.settle());
        // Tiles of the left picture have id 0, so tile 1 is the first one of the right picture.
        QQuickItem* firstAfter = testing::findItem(view, "puzzle-tile-1");
        ASSERT_NE(firstAfter, nullptr);
        const QPointF place = firstAfter->mapToItem(view, {0, 0});
        // Side by side at 700, the right picture starts beyond 350; stacked at 500, it starts
        // before 250.
        if (width > 560)
            EXPECT_GT(place.x(), width / 2) << width;
        else
            EXPECT_LT(place.x(), width / 2) << width;
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
    }
}

}  // namespace
}  // namespace snoopwick
