#include "puzzles/build_puzzle_view.h"

#include "puzzles/counting_view_model.h"
#include "puzzles/logic_view_model.h"
#include "puzzles/matching_view_model.h"
#include "puzzles/sorting_view_model.h"
#include "puzzles/word_view_model.h"

namespace snoopwick {
namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace

PuzzleViewModel* buildPuzzleView(const PuzzleData& puzzle, QObject* parent) {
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
            [](const auto&) -> PuzzleViewModel* { return nullptr; },
        },
        puzzle.record);
}

QUrl viewSourceOf(PuzzleKind kind) {
    const auto view = [](const char* file) {
        return QUrl(QStringLiteral("qrc:/Snoopwick/puzzles/") + QLatin1String(file));
    };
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
        default:
            return {};
    }
}

}  // namespace snoopwick
