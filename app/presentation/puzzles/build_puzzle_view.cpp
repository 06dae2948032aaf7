/*
 * Maps a puzzle to its view model by the type held in its record, and a puzzle kind to the QML
 * file that shows it. The two are separate dispatches, one over a variant and one over an enum, so
 * they must be given the same kind for a model to meet the view written for it.
 */
#include "puzzles/build_puzzle_view.h"

#include "puzzles/counting_view_model.h"
#include "puzzles/hidden_object_view_model.h"
#include "puzzles/logic_view_model.h"
#include "puzzles/matching_view_model.h"
#include "puzzles/maze_view_model.h"
#include "puzzles/memory_view_model.h"
#include "puzzles/sequence_view_model.h"
#include "puzzles/sorting_view_model.h"
#include "puzzles/spot_difference_view_model.h"
#include "puzzles/word_view_model.h"

namespace snoopwick {
namespace {

// Joins several lambdas into one callable for std::visit. Without the using declaration a call
// would be ambiguous, as each base brings its own operator().
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace

// A non-null parent deletes the model with itself; with a null one the caller must.
PuzzleViewModel* buildPuzzleView(const PuzzleData& puzzle, QObject* parent) {
    // Each handler spells out its return type because std::visit needs one common type, and the
    // lambdas would otherwise return different pointers. A record type without a handler does not
    // compile.
    return std::visit(
        Overloaded{
            [&](const WordPuzzle& p) -> PuzzleViewModel* { return new WordViewModel(p, parent); },
            [&](const LogicPuzzle& p) -> PuzzleViewModel* { return new LogicViewModel(p, parent); },
            [&](const MatchingPuzzle& p) -> PuzzleViewModel* {
                return new MatchingViewModel(p, parent);
            },
            [&](const SortingPuzzle& p) -> PuzzleViewModel* {
                return new SortingViewModel(p, parent);
            },
            [&](const CountingPuzzle& p) -> PuzzleViewModel* {
                return new CountingViewModel(p, parent);
            },
            [&](const MazePuzzle& p) -> PuzzleViewModel* { return new MazeViewModel(p, parent); },
            [&](const MemoryPuzzle& p) -> PuzzleViewModel* {
                return new MemoryViewModel(p, parent);
            },
            [&](const SequencePuzzle& p) -> PuzzleViewModel* {
                return new SequenceViewModel(p, parent);
            },
            [&](const SpotDifferencePuzzle& p) -> PuzzleViewModel* {
                return new SpotDifferenceViewModel(p, parent);
            },
            [&](const HiddenObjectPuzzle& p) -> PuzzleViewModel* {
                return new HiddenObjectViewModel(p, parent);
            },
        },
        puzzle.record);
}

QUrl viewSourceOf(PuzzleKind kind) {
    const auto view = [](const char* file) {
        return QUrl(QStringLiteral("qrc:/Snoopwick/puzzles/") + QLatin1String(file));
    };
    // Having no default lets the compiler warn when a kind has no case.
    switch (kind) {
        case PuzzleKind::word:
            return view("WordView.qml");
        case PuzzleKind::logic:
            return view("LogicView.qml");
        case PuzzleKind::matching:
            return view("MatchingView.qml");
        case PuzzleKind::sorting:
            return view("SortingView.qml");
        case PuzzleKind::counting:
            return view("CountingView.qml");
        case PuzzleKind::maze:
            return view("MazeView.qml");
        case PuzzleKind::memory:
            return view("MemoryView.qml");
        case PuzzleKind::sequence:
            return view("SequenceView.qml");
        case PuzzleKind::spotDifference:
            return view("SpotDifferenceView.qml");
        case PuzzleKind::hiddenObject:
            return view("HiddenObjectView.qml");
    }
    // Reached only by a value outside the listed kinds, which gets an empty URL.
    return {};
}

}  // namespace snoopwick
