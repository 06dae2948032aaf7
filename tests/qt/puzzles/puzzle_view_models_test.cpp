/*
 * Plays the view models without a screen, by the same one-based numbers that the QML hands over,
 * and checks what they announce. Small recorders listen to a model's row signals or a view's
 * steps, so a test can tell a single changed row from a full reset. The last test runs a table of
 * kinds through one shared loop: build the view, make one wrong move, then solve it. That loop
 * relies on the view still being solvable after the wrong move.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <memory>

#include "puzzles/build_puzzle_view.h"
#include "puzzles/counting_view_model.h"
#include "puzzles/logic_view_model.h"
#include "puzzles/matching_view_model.h"
#include "puzzles/sorting_view_model.h"
#include "puzzles/word_view_model.h"
#include "support/model_cells.h"
#include "support/qt_wait.h"

namespace snoopwick {
namespace {

using testing::roleOf;
using namespace std::chrono_literals;

// Rows that a model announced as changed, removed, or a reset (-1).
struct RowSignals {
    // The lambdas capture this and no context object is given, so the connections last as long as
    // the model. The recorder must therefore stay at its address while the model can still signal.
    explicit RowSignals(QAbstractItemModel* model) {
        // Only the first row of a changed range is kept, so a signal that covers rows 1 to 3 adds
        // a single 1.
        QObject::connect(model, &QAbstractItemModel::dataChanged, [this](const QModelIndex& from) {
            changed.push_back(from.row());
        });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first) { removed.push_back(first); });
        QObject::connect(model, &QAbstractItemModel::modelReset, [this] { ++resets; });
    }
    std::vector<int> changed, removed;
    // Resets are counted apart and add nothing to the row lists.
    int resets = 0;
};

// The steps that a view model passed on to the screen.
struct Moves {
    explicit Moves(PuzzleViewModel* view) {
        QObject::connect(view, &PuzzleViewModel::moved,
                         [this](const PlayStep& step) { steps.push_back(step); });
        // Counted apart from the steps, as a view can change without a move, for instance when a
        // wrong word clears.
        QObject::connect(view, &PuzzleViewModel::changed, [this] { ++changes; });
    }
    std::vector<PlayStep> steps;
    int changes = 0;
};

// Taps the letters of "MAP" scrambled as P, A, M in the order given (tile ids from 1).
void spell(WordViewModel& word, std::initializer_list<int> ids) {
    // Ids follow the scrambled order, so {1, 2, 3} spells PAM and {3, 2, 1} spells MAP.
    for (const int id : ids) word.tapLetter(id);
}

TEST(PuzzleViewModels, AMoveChangesOnlyTheRowsThatChanged) {
    WordViewModel word(WordPuzzle{"MAP", {"P", "A", "M"}});
    const RowSignals letters(word.letters());
    word.tapLetter(2);
    // Tile 2 sits in row 1. Comparing the whole list also proves that no other row was announced
    // and that row 1 was announced once.
    EXPECT_EQ(letters.changed, std::vector<int>{1});
    EXPECT_EQ(letters.resets, 0);
    EXPECT_EQ(roleOf(word.letters(), 1, "spokenLabel").toString(), "Letter A");
    EXPECT_FALSE(roleOf(word.letters(), 1, "tappable").toBool());
    EXPECT_EQ(roleOf(word.answerSlots(), 0, "text").toString(), "A");
}

TEST(PuzzleViewModels, ASortedPictureLeavesTheRowsAndTheOthersKeepTheirIds) {
    const auto bank = ItemBank::all();
    // The four pictures get the ids 1 to 4 in this order, so bank[1] is picture 3, in row 2.
    SortingViewModel sorting(SortingPuzzle{{ItemGroup::fruit, ItemGroup::animals},
                                           {bank[0], bank[8], bank[1], bank[9]}});
    const RowSignals pictures(sorting.pictures());
    const Moves moves(&sorting);
    sorting.dropPicture(3, 1);  // the banana into the fruit basket

    EXPECT_EQ(pictures.removed, std::vector<int>{2});
    EXPECT_EQ(pictures.resets, 0);
    // Picture 4 moves up from row 3 into the freed row 2 but keeps its id, so later taps by number
    // still reach the right picture.
    EXPECT_EQ(roleOf(sorting.pictures(), 2, "tileId").toInt(), 4);
    EXPECT_EQ(roleOf(sorting.baskets(), 0, "contents").toString(), "🍌");
    ASSERT_EQ(moves.steps.size(), 1u);
    EXPECT_EQ(moves.steps[0].feedback->text, "The banana goes in Yummy fruit!");
}

TEST(PuzzleViewModels, AWrongWordClearsAfterAMomentAndItsTimerDiesWithTheView) {
    auto word = std::make_unique<WordViewModel>(WordPuzzle{"MAP", {"P", "A", "M"}});
    const Moves moves(word.get());
    spell(*word, {1, 2, 3});
    ASSERT_EQ(moves.steps.size(), 1u);
    EXPECT_FALSE(moves.steps[0].feedback->correct);
    EXPECT_EQ(moves.steps[0].feedback->text, "PAM is not quite it. Try a different order.");
    EXPECT_EQ(roleOf(word->answerSlots(), 0, "text").toString(), "P");
    // The wrong word stays readable for a while, so the slot is polled. The next word is spelled
    // only after the slot is blank again.
    ASSERT_TRUE(testing::waitUntil(
        [&] { return roleOf(word->answerSlots(), 0, "text").toString() == "_"; }, 3s));

    spell(*word, {3, 2, 1});
    ASSERT_EQ(moves.steps.size(), 2u);
    EXPECT_TRUE(moves.steps[1].solved);

    // A view dropped while its wrong word is shown: nothing happens when the time is up.
    auto dropped = std::make_unique<WordViewModel>(WordPuzzle{"MAP", {"P", "A", "M"}});
    int changes = 0;
    QObject::connect(dropped.get(), &PuzzleViewModel::changed, [&changes] { ++changes; });
    spell(*dropped, {1, 2, 3});
    // Taken after the taps, so that the changes they caused are not mistaken for a late one.
    const int before = changes;
    dropped.reset();
    // This wait is expected to run out, so it costs its full time on each run. It proves something
    // only while it is longer than the delay before a wrong word clears.
    EXPECT_FALSE(testing::waitUntil([&] { return changes > before; }, 1200ms));
}

// Each kind's view model, as the screen builds it, with a wrong move and the moves that solve it,
// all by the numbers that the QML hands over (tiles, suspects and baskets from 1).
struct KindPlay {
    PuzzleKind kind;
    // Must make exactly one move, because the test asserts a single moved signal after it.
    std::function<void(PuzzleViewModel&, const PuzzleData&)> wrongMove;
    // Runs on the same view after the wrong move. It may take several moves, but only the last may
    // report the puzzle as solved.
    std::function<void(PuzzleViewModel&, const PuzzleData&)> solve;
};

// Wraps a function for one concrete model and record in the signature that the table shares. The
// plus sign before each lambda turns it into a plain function pointer, without which Model and
// Record could not be deduced.
template <typename Model, typename Record>
std::function<void(PuzzleViewModel&, const PuzzleData&)> on(void (*play)(Model&, const Record&)) {
    return [play](PuzzleViewModel& view, const PuzzleData& data) {
        Model* model = qobject_cast<Model*>(&view);
        // A failed assertion leaves only this lambda: the move is skipped and the calling test
        // carries on to its own checks.
        ASSERT_NE(model, nullptr);
        play(*model, std::get<Record>(data.record));
    };
}

// Counts from 0, so callers add 1 for a tile number. A missing value gives the size of the list.
int positionOf(const std::vector<int>& values, int value) {
    return static_cast<int>(std::ranges::find(values, value) - values.begin());
}

// Counts from 1, as baskets do. An item whose group has no basket would give one more than the
// number of baskets.
int basketOf(const SortingPuzzle& p, const PuzzleItem& item) {
    return static_cast<int>(std::ranges::find(p.groups, item.group) - p.groups.begin()) + 1;
}

// Records count from 0 and taps from 1. With culprit 2 the wrong tap is 1 and the right one 3;
// with culprit 0 they are 2 and 1.
const KindPlay kKindPlays[] = {
    {PuzzleKind::logic,
     on(+[](LogicViewModel& m, const LogicPuzzle& p) { m.tapSuspect(p.culprit == 0 ? 2 : 1); }),
     on(+[](LogicViewModel& m, const LogicPuzzle& p) { m.tapSuspect(p.culprit + 1); })},
    {PuzzleKind::matching,
     on(+[](MatchingViewModel& m, const MatchingPuzzle& p) {
         m.tapOption(p.rounds[0].answer == 0 ? 2 : 1);
     }),
     on(+[](MatchingViewModel& m, const MatchingPuzzle& p) {
         // Answers from the first round on, so it relies on the wrong option having left the game
         // in that round.
         for (const MatchingRound& round : p.rounds) m.tapOption(round.answer + 1);
     })},
    {PuzzleKind::sorting,
     on(+[](SortingViewModel& m, const SortingPuzzle& p) {
         m.dropPicture(1, basketOf(p, p.items[0]) == 1 ? 2 : 1);
     }),
     on(+[](SortingViewModel& m, const SortingPuzzle& p) {
         // The sorted pictures leave the rows; the others keep their numbers.
         for (std::size_t i = 0; i < p.items.size(); ++i) {
             // A picture is chosen before its basket is tapped. The wrong move drops the picture
             // instead, so both ways of sorting are played.
             m.choosePicture(static_cast<int>(i) + 1);
             m.tapBasket(basketOf(p, p.items[i]));
         }
     })},
    {PuzzleKind::counting,
     on(+[](CountingViewModel& m, const CountingPuzzle& p) {
         // Takes the option's place, not its amount: with options 4, 6, 9 and answer 6, the wrong
         // choice is 1 and the right one 2.
         m.chooseAnswer(positionOf(p.options, p.answer) == 0 ? 2 : 1);
     }),
     on(+[](CountingViewModel& m, const CountingPuzzle& p) {
         m.chooseAnswer(positionOf(p.options, p.answer) + 1);
     })},
};

TEST(PuzzleViewModels, EachKindIsBuiltIntoItsViewAndPlaysByTheNumbersOfItsTiles) {
    for (const KindPlay& kind : kKindPlays) {
        for (const int difficulty : {1, 5}) {
            SCOPED_TRACE(::testing::Message() << nameOf(kind.kind) << " at " << difficulty);
            // The fixed seed gives the same puzzle on each run, and the moves are worked out from
            // this data rather than written down.
            const PuzzleData data = PuzzleData::generate(kind.kind, difficulty, 11, "");
            QObject owner;
            PuzzleViewModel* view = buildPuzzleView(data, &owner);
            ASSERT_NE(view, nullptr);
            EXPECT_FALSE(viewSourceOf(kind.kind).isEmpty());
            QSignalSpy moved(view, &PuzzleViewModel::moved);

            kind.wrongMove(*view, data);
            ASSERT_EQ(moved.count(), 1);
            // Taking the step out empties the spy, so the checks below see only the solving moves.
            EXPECT_FALSE(moved.takeFirst().at(0).value<PlayStep>().feedback->correct);

            kind.solve(*view, data);
            ASSERT_FALSE(moved.isEmpty());
            const auto steps = std::ranges::count_if(
                moved, [](const QList<QVariant>& args) { return args.at(0).value<PlayStep>().solved; });
            // Kinds with several rounds or pictures send many steps; one alone may be marked
            // solved, and it must be the last.
            EXPECT_EQ(steps, 1);
            EXPECT_TRUE(moved.last().at(0).value<PlayStep>().solved);
        }
    }
}

}  // namespace
}  // namespace snoopwick
