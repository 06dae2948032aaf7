// The puzzle screen in the game's page stack, in a real window (run by measure-puzzle under Xvfb):
//
// - time to first frame: from asking the navigation for the page (kidRoute, as the investigation
//   screen does) to the first frame that the window shows with it, for a puzzle of each kind and
//   for an empty page pushed the same way, in turns, `runs` times each; prints the medians;
// - memory: the resident size after opening and closing the puzzle screen `cycles` times (the
//   kinds in turn, a frame shown each way), against the size after a first round of warming up;
// - a move: from the key press that steps the detective of an 8 × 8 maze to the frame that shows
//   the step, beside the same for a click on a word's letter tile, `runs` times each; medians.
//
// A wait for a frame gives up after a deadline: it then asks the window for a frame, leaves the
// run out of the medians and counts it, and the counts are printed at the end.
//
//   puzzle_screen_timing <runs> <cycles> [kind,kind,...]   (only those kinds, e.g. for a profiler)

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/toolkit_look.h"
#include "app/view_model.h"
#include "application/providers.h"
#include "platform/qt/qt_secure_random.h"
#include "platform/qt/qt_task_runner.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "platform/std/system_clock.h"
#include "puzzles/maze_drawing.h"
#include "puzzles/puzzle_opening.h"
#include "support/in_memory_preference_store.h"
#include "widgets/image_providers.h"

namespace {

using namespace snoopwick;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::optional<double>;  // empty: no frame came before the deadline

// Far beyond any frame seen on a loaded machine, short enough that a lost frame costs little.
constexpr auto kFrameDeadline = std::chrono::seconds(2);

constexpr const char* kStack = R"(
import QtQuick
import Snoopwick
AppNavigation {
    reduceMotion: true
    width: 1280
    height: 800
    initialItem: Item {}
    property Component puzzle: Component { PuzzleScreen {} }
    property Component emptyPage: Component { Rectangle { color: Theme.pageBackground } }
}
)";

struct Kind {
    const char* name;
    PuzzleKind kind;
    const char* type;
};

constexpr Kind kKinds[] = {{"word", PuzzleKind::word, "Word_Scramble"},
                           {"logic", PuzzleKind::logic, "Suspect_Logic"},
                           {"matching", PuzzleKind::matching, "Footprint_Match"},
                           {"sorting", PuzzleKind::sorting, "Sort_The_Parade"},
                           {"counting", PuzzleKind::counting, "Count_Wheels"},
                           {"maze", PuzzleKind::maze, "Garden_Maze"},
                           {"memory", PuzzleKind::memory, "Memory_Cards"},
                           {"sequence", PuzzleKind::sequence, "Number_Sequence"},
                           {"spotDifference", PuzzleKind::spotDifference, "Spot_The_Difference"},
                           {"hiddenObject", PuzzleKind::hiddenObject, "Hidden_Objects"}};

PuzzleOpening openingOf(const Kind& kind, std::uint64_t seed, int difficulty = 3) {
    return {{.kind = kind.kind,
             .difficulty = difficulty,
             .type = kind.type,
             .goal = "Find the clue.",
             .hints = {"Look closely."},
             .seedFor = [seed](int attempt) { return seed + static_cast<std::uint64_t>(attempt); }},
            std::make_shared<const CasePack>()};
}

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The median of the runs that drew a frame in time, and how many did not.
struct Runs {
    std::vector<double> times;
    int timedOut = 0;

    void add(Milliseconds ms) {
        if (ms)
            times.push_back(*ms);
        else
            ++timedOut;
    }
    double median() const {
        if (times.empty()) return -1;
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

std::string timedOutNote(const Runs& runs) {
    return runs.timedOut ? "  [" + std::to_string(runs.timedOut) + " timed out, left out]" : "";
}

class Stage {
public:
    Stage() {
        useGameToolkitLook();
        fonts::loadGameFonts(std::filesystem::path(SNOOPWICK_SOURCE_DIR) / "fonts");
        auto assets = std::make_shared<FolderAssetBundle>(SNOOPWICK_SOURCE_DIR);
        PlatformServices platform{assets, std::make_shared<LocalFileSystem>(),
                                  std::make_shared<QtTaskRunner>()};
        platform.clock = std::make_shared<SystemClock>();
        platform.secureRandom = std::make_shared<QtSecureRandom>();
        registry_ = std::make_unique<Providers>(std::move(platform), &preferences_, std::nullopt);
        engine_.addImportPath(QStringLiteral("qrc:/"));
        addImageProviders(engine_, assets);
        attachRegistry(engine_, *registry_);
        registry_->library();  // the built-in pack's cues, as in the game

        QQmlComponent component(&engine_);
        component.setData(kStack, QUrl());
        stack_.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!stack_) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        stack_->setParentItem(window_.contentItem());
        window_.resize(1280, 800);
        window_.show();
        QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_, [this] { ++frames_; });
        nextFrame();
    }

    // Milliseconds from asking for the page to the first frame that shows it.
    Milliseconds open(const char* screen, const QVariantMap& properties) {
        const QVariant component = stack_->property(screen);
        const int before = frames_;
        const auto begin = Clock::now();
        QMetaObject::invokeMethod(stack_.get(), "kidRoute", Q_ARG(QVariant, component),
                                  Q_ARG(QVariant, properties), Q_ARG(QVariant, QVariant()),
                                  Q_ARG(QVariant, QVariant()));
        return frameAfter(before, begin);
    }

    Milliseconds openPuzzle(const Kind& kind, std::uint64_t seed, int difficulty = 3) {
        return open("puzzle", {{QStringLiteral("opening"),
                                QVariant::fromValue(openingOf(kind, seed, difficulty))}});
    }

    // The shown item with this automation key (delegates are no QObject children: walk the items).
    QQuickItem* find(const char* key) { return findBelow(stack_.get(), QLatin1String(key)); }

    // Milliseconds from sending the event to the window to the next frame.
    Milliseconds toFrame(QEvent& event) {
        nextFrame();  // nothing pending from before
        const int before = frames_;
        const auto begin = Clock::now();
        QGuiApplication::sendEvent(&window_, &event);
        return frameAfter(before, begin);
    }

    Milliseconds pressKey(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        const Milliseconds ms = toFrame(press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QGuiApplication::sendEvent(&window_, &release);
        return ms;
    }

    Milliseconds click(QQuickItem* item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QMouseEvent press(QEvent::MouseButtonPress, centre, centre, window_.mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QGuiApplication::sendEvent(&window_, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, window_.mapToGlobal(centre),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        return toFrame(release);
    }

    // Every wait that passed its deadline, also those outside the timed runs.
    int timedOut() const { return timedOut_; }

    void close() {
        QMetaObject::invokeMethod(stack_.get(), "closePage", Q_ARG(QVariant, QVariant()));
        nextFrame();
    }

private:
    static QQuickItem* findBelow(QQuickItem* item, QLatin1String key) {
        if (item->objectName() == key) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findBelow(child, key)) return found;
        return nullptr;
    }

    // Milliseconds from `begin` to the first frame after frame number `before`. Past the deadline
    // the window is asked for a frame (so that the next run starts from a drawn window) and the
    // run has no time.
    Milliseconds frameAfter(int before, Clock::time_point begin) {
        if (waitForFrame(before))
            return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        window_.update();
        waitForFrame(frames_);
        return std::nullopt;
    }

    bool waitForFrame(int before) {
        const auto deadline = Clock::now() + kFrameDeadline;
        while (frames_ == before) {
            if (Clock::now() > deadline) {
                ++timedOut_;
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        return true;
    }

    void nextFrame() {
        const int before = frames_;
        window_.update();
        waitForFrame(before);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    testing::InMemoryPreferenceStore preferences_;
    std::unique_ptr<Providers> registry_;
    QQuickWindow window_;
    QQmlEngine engine_;
    std::unique_ptr<QQuickItem> stack_;
    int frames_ = 0;
    int timedOut_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <runs> <cycles> [kind,kind,...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int cycles = std::atoi(argv[2]);
    const QStringList only = argc == 4 ? QString::fromLatin1(argv[3]).split(u',') : QStringList();
    const auto timed = [&](const Kind& kind) {
        return only.isEmpty() || only.contains(QLatin1String(kind.name));
    };
    QGuiApplication app(argc, argv);
    Stage stage;

    // One of each first, so that loading the QML files does not count.
    for (const Kind& kind : kKinds) {
        stage.openPuzzle(kind, 1);
        stage.close();
    }
    stage.open("emptyPage", {});
    stage.close();

    Runs empty;
    std::vector<Runs> puzzles(std::size(kKinds));
    for (int run = 0; run < runs; ++run) {
        empty.add(stage.open("emptyPage", {}));
        stage.close();
        for (std::size_t k = 0; k < std::size(kKinds); ++k) {
            if (!timed(kKinds[k])) continue;
            puzzles[k].add(stage.openPuzzle(kKinds[k], 100 + static_cast<std::uint64_t>(run)));
            stage.close();
        }
    }
    const double emptyMs = empty.median();
    std::printf("time to first frame, medians of %d runs:\n", runs);
    std::printf("  %-15s %7.2f ms%s\n", "empty", emptyMs, timedOutNote(empty).c_str());
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
        if (!timed(kKinds[k])) continue;
        const double ms = puzzles[k].median();
        std::printf("  %-15s %7.2f ms  (%.2f x the empty page)%s\n", kKinds[k].name, ms,
                    ms / emptyMs, timedOutNote(puzzles[k]).c_str());
    }

    const long before = residentKiB();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        stage.openPuzzle(kKinds[cycle % std::size(kKinds)],
                         1000 + static_cast<std::uint64_t>(cycle));
        stage.close();
    }
    const long after = residentKiB();
    std::printf("resident memory: %ld KiB before, %ld KiB after %d open/close cycles: %+ld KiB\n",
                before, after, cycles, after - before);

    // The detective steps back and forth between the start and its open neighbour.
    const Kind& maze = kKinds[5];
    stage.openPuzzle(maze, 7, 5);
    auto* drawing = qobject_cast<MazeDrawing*>(stage.find("puzzle-maze"));
    if (!drawing || !drawing->view()) {
        std::fprintf(stderr, "no maze drawing\n");
        return 1;
    }
    const bool right = drawing->view()->play().maze().openRight[0];
    Runs steps;
    for (int run = 0; run < runs; ++run) {
        steps.add(stage.pressKey(right ? Qt::Key_Right : Qt::Key_Down));
        steps.add(stage.pressKey(right ? Qt::Key_Left : Qt::Key_Up));
    }
    if (drawing->view()->play().trail().empty()) {
        std::fprintf(stderr, "the keys did not move the detective\n");
        return 1;
    }
    stage.close();

    // A letter picked and taken back again.
    stage.openPuzzle(kKinds[0], 7);
    Runs taps;
    for (int run = 0; run < runs; ++run) {
        taps.add(stage.click(stage.find("puzzle-tile-1")));
        stage.click(stage.find("puzzle-undo"));
    }
    stage.close();
    std::printf("a move to its frame, medians of %d:\n", runs);
    std::printf("  %-15s %7.2f ms%s\n", "8x8 maze key", steps.median(),
                timedOutNote(steps).c_str());
    std::printf("  %-15s %7.2f ms%s\n", "word tile tap", taps.median(), timedOutNote(taps).c_str());
    std::printf("frames that did not come within %lld s: %d\n",
                static_cast<long long>(kFrameDeadline.count()), stage.timedOut());
}
