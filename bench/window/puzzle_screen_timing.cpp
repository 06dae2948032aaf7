// The puzzle screen in the game's page stack, in a real window (run by measure-puzzle under Xvfb):
//
// - time to first frame: from asking the navigation for the page (kidRoute, as the investigation
//   screen does) to the first frame that the window shows with it, for a puzzle of each kind and
//   for an empty page pushed the same way, in turns, `runs` times each; prints the medians;
// - memory: the resident size after opening and closing the puzzle screen `cycles` times (the
//   kinds in turn, a frame shown each way), against the size after a first round of warming up.
//
//   puzzle_screen_timing <runs> <cycles>

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/view_model.h"
#include "application/providers.h"
#include "platform/qt/qt_secure_random.h"
#include "platform/qt/qt_task_runner.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "platform/std/system_clock.h"
#include "puzzles/puzzle_opening.h"
#include "support/in_memory_preference_store.h"
#include "widgets/picture_provider.h"

namespace {

using namespace snoopwick;
using Clock = std::chrono::steady_clock;

constexpr const char* kStack = R"(
import QtQuick
import Snoopwick
AppNavigation {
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
                           {"counting", PuzzleKind::counting, "Count_Wheels"}};

PuzzleOpening openingOf(const Kind& kind, std::uint64_t seed) {
    return {{.kind = kind.kind,
             .difficulty = 3,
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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class Stage {
public:
    Stage() {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        fonts::loadGameFonts(std::filesystem::path(SNOOPWICK_SOURCE_DIR) / "fonts");
        auto assets = std::make_shared<FolderAssetBundle>(SNOOPWICK_SOURCE_DIR);
        PlatformServices platform{assets, std::make_shared<LocalFileSystem>(),
                                  std::make_shared<QtTaskRunner>()};
        platform.clock = std::make_shared<SystemClock>();
        platform.secureRandom = std::make_shared<QtSecureRandom>();
        registry_ = std::make_unique<Providers>(std::move(platform), &preferences_, std::nullopt);
        engine_.addImportPath(QStringLiteral("qrc:/"));
        engine_.addImageProvider(QLatin1String(PictureProvider::kName), new PictureProvider(assets));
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
    double open(const char* screen, const QVariantMap& properties) {
        const QVariant component = stack_->property(screen);
        const int before = frames_;
        const auto begin = Clock::now();
        QMetaObject::invokeMethod(stack_.get(), "kidRoute", Q_ARG(QVariant, component),
                                  Q_ARG(QVariant, properties), Q_ARG(QVariant, true),
                                  Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()));
        while (frames_ == before) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    }

    double openPuzzle(const Kind& kind, std::uint64_t seed) {
        return open("puzzle", {{QStringLiteral("opening"), QVariant::fromValue(openingOf(kind, seed))}});
    }

    void close() {
        QMetaObject::invokeMethod(stack_.get(), "closePage", Q_ARG(QVariant, QVariant()));
        nextFrame();
    }

private:
    void nextFrame() {
        const int before = frames_;
        window_.update();
        while (frames_ == before) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    testing::InMemoryPreferenceStore preferences_;
    std::unique_ptr<Providers> registry_;
    QQuickWindow window_;
    QQmlEngine engine_;
    std::unique_ptr<QQuickItem> stack_;
    int frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <runs> <cycles>\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int cycles = std::atoi(argv[2]);
    QGuiApplication app(argc, argv);
    Stage stage;

    // One of each first, so that loading the QML files does not count.
    for (const Kind& kind : kKinds) {
        stage.openPuzzle(kind, 1);
        stage.close();
    }
    stage.open("emptyPage", {});
    stage.close();

    std::vector<double> empty;
    std::vector<std::vector<double>> puzzles(std::size(kKinds));
    for (int run = 0; run < runs; ++run) {
        empty.push_back(stage.open("emptyPage", {}));
        stage.close();
        for (std::size_t k = 0; k < std::size(kKinds); ++k) {
            puzzles[k].push_back(stage.openPuzzle(kKinds[k], 100 + static_cast<std::uint64_t>(run)));
            stage.close();
        }
    }
    const double emptyMs = median(empty);
    std::printf("time to first frame, medians of %d runs:\n", runs);
    std::printf("  %-9s %7.2f ms\n", "empty", emptyMs);
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
        const double ms = median(puzzles[k]);
        std::printf("  %-9s %7.2f ms  (%.2f x the empty page)\n", kKinds[k].name, ms, ms / emptyMs);
    }

    const long before = residentKiB();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        stage.openPuzzle(kKinds[cycle % std::size(kKinds)], 1000 + static_cast<std::uint64_t>(cycle));
        stage.close();
    }
    const long after = residentKiB();
    std::printf("resident memory: %ld KiB before, %ld KiB after %d open/close cycles: %+ld KiB\n",
                before, after, cycles, after - before);
}
