// How long the case screens take to appear, next to an empty page opened the same way in the same
// run: from a tap on a case card of the board to the first frame of the briefing with its scene
// drawn, and from a tap on "Start investigating!" to the first frame of the investigation with its
// scene drawn. The empty page stands in for the screen behind the same tap (the board's
// briefingScreen, the briefing's investigationScreen), so both sides include the tap, the
// navigation and the frame. Pages come in without movement (reduce motion), as a transition's
// 400 ms would hide the difference. Prints every run and the medians, in milliseconds, with two
// parts of each: the tap itself (where a page is made) and the frame (from its synchronisation to
// its swap, where the scene graph's render thread draws it).
//
//   case_pages_timing [runs]        (under Xvfb, as the game runs: scripts/with-xvfb)

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJSValue>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/toolkit_look.h"
#include "app/view_model.h"
#include "application/providers.h"
#include "platform/qt/qt_preference_store.h"
#include "platform/qt/qt_secure_random.h"
#include "platform/qt/qt_task_runner.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "platform/std/system_clock.h"
#include "widgets/image_providers.h"

namespace {

using namespace snoopwick;

constexpr const char* kCase = "missing-museum-crown";

constexpr const char* kGame = R"(
import QtQuick
import QtQuick.Templates as T
import Snoopwick
AppNavigation {
    id: nav
    width: 1280; height: 800
    initialItem: CaseBoardScreen {
        navigation: nav
        briefingScreen: nav.briefing
    }
    property Component briefing: Component {
        BriefingScreen {}
    }
    // As plain as a page gets: the page colour, and the property that the tap hands over.
    property Component emptyPage: Component {
        Rectangle {
            property string caseId
            color: Theme.pageBackground
        }
    }
    function backToBoard() { pop(null, T.StackView.Immediate) }
}
)";

QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// A picture still on its way: an image that loads, or a pack picture that still shows the fill it
// stands in with (its decoding image is hidden, so only its model tells).
bool picturesLoading(QQuickItem* item) {
    if (!item->isVisible()) return false;
    constexpr int loading = 2;  // QQuickImageBase::Status::Loading
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == loading)
        return true;
    const QObjectList parts = item->children();
    if (std::any_of(parts.begin(), parts.end(), [](QObject* part) {
            return part->inherits("snoopwick::PackImageViewModel") &&
                   part->property("showsLoadingFill").toBool();
        }))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), picturesLoading);
}

void waitUntil(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 20000) {
            std::fprintf(stderr, "gave up waiting\n");
            std::exit(1);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Lets the window fall idle: a tap that comes while a frame is still on its way has its page wait
// for that frame, and the wait would hide part of what a slower page costs.
void settle() {
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// One tap, in milliseconds from the tap: when the tap was handled (the new page made), when the
// first frame that shows it with its pictures was synchronised, and when that frame was swapped.
struct TapTimes {
    double handled = -1;
    double synchronised = -1;
    double drawn = -1;
};

class Game {
public:
    Game(QQmlEngine& engine, QQuickWindow& window) : window_(window) {
        QQmlComponent component(&engine);
        component.setData(kGame, QUrl(QStringLiteral("qrc:/bench/Game.qml")));
        navigation_.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!navigation_) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        navigation_->setParentItem(window.contentItem());
        connect();
    }

    QQuickItem* current() const {
        return qobject_cast<QQuickItem*>(
            QQmlProperty::read(navigation_.get(), QStringLiteral("currentItem")).value<QObject*>());
    }
    QQuickItem* shown(const QString& key) const {
        QQuickItem* item = nullptr;
        waitUntil([&] {
            item = findItem(current(), key);
            return item && item->isVisible() && item->width() > 0 && !picturesLoading(current());
        });
        drawn();
        return item;
    }
    // One frame more, so that what was just laid out stands where it is drawn.
    void drawn() const {
        const int frame = frames_;
        window_.update();
        waitUntil([&] { return frames_ > frame; });
    }

    // Taps `key` on the current page and times the first frame that shows a new page with every
    // picture on it drawn.
    TapTimes tapUntilDrawn(const QString& key) {
        QQuickItem* target = shown(key);
        QQuickItem* before = current();
        const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        settle();
        // The scene graph renders on its own thread, and frameSwapped reaches this thread late,
        // maybe for an older frame. So the page is looked at as a frame is synchronised (this
        // thread waits then), and that frame's swap is timed on the render thread. What the
        // render thread touches is shared, as it may still be in a handler as they disconnect.
        struct Watch {
            QElapsedTimer clock;
            std::atomic<bool> showsPage = false;
            std::atomic<double> synchronised = -1;
            std::atomic<double> drawn = -1;
        };
        const auto watch = std::make_shared<Watch>();
        const auto synchronising = QObject::connect(
            &window_, &QQuickWindow::afterSynchronizing, &window_,
            [this, watch, before] {
                watch->showsPage = current() != before && !picturesLoading(current());
                if (watch->showsPage && watch->synchronised < 0)
                    watch->synchronised = watch->clock.nsecsElapsed() / 1e6;
            },
            Qt::DirectConnection);
        const auto swapping = QObject::connect(
            &window_, &QQuickWindow::frameSwapped, &window_,
            [watch] {
                if (watch->showsPage && watch->drawn < 0)
                    watch->drawn = watch->clock.nsecsElapsed() / 1e6;
            },
            Qt::DirectConnection);
        watch->clock.start();
        QMouseEvent press(QEvent::MouseButtonPress, at, at, window_.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QGuiApplication::sendEvent(&window_, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, window_.mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QGuiApplication::sendEvent(&window_, &release);
        const double handled = watch->clock.nsecsElapsed() / 1e6;
        waitUntil([&] {
            if (watch->drawn < 0) window_.update();
            return watch->drawn >= 0;
        });
        QObject::disconnect(synchronising);
        QObject::disconnect(swapping);
        return {handled, watch->synchronised, watch->drawn};
    }

    void setScreen(QQuickItem* page, const char* property, const QVariant& screen) {
        if (!page || !QQmlProperty::write(page, QString::fromLatin1(property), screen)) {
            std::fprintf(stderr, "could not set %s\n", property);
            std::exit(1);
        }
    }
    QVariant component(const char* name) const {
        return QQmlProperty::read(navigation_.get(), QString::fromLatin1(name));
    }
    // StackView's initialItem is a script value: read as a QObject* it is always null, and a
    // screen written to it would go nowhere.
    QQuickItem* board() const {
        return qobject_cast<QQuickItem*>(
            QQmlProperty::read(navigation_.get(), QStringLiteral("initialItem"))
                .value<QJSValue>()
                .toQObject());
    }
    void backToBoard() {
        QMetaObject::invokeMethod(navigation_.get(), "backToBoard");
        drawn();
    }

private:
    void connect() {
        QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_, [this] { ++frames_; });
    }

    QQuickWindow& window_;
    std::unique_ptr<QQuickItem> navigation_;
    int frames_ = 0;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    QGuiApplication app(argc, argv);
    useGameToolkitLook();
    fonts::loadGameFonts(std::filesystem::path(SNOOPWICK_SOURCE_DIR) / "fonts");

    QTemporaryDir home;
    QtPreferenceStore preferences(home.filePath(QStringLiteral("settings.ini")));
    auto assets = std::make_shared<FolderAssetBundle>(SNOOPWICK_SOURCE_DIR);
    PlatformServices platform{assets, std::make_shared<LocalFileSystem>(),
                              std::make_shared<QtTaskRunner>()};
    platform.clock = std::make_shared<SystemClock>();
    platform.secureRandom = std::make_shared<QtSecureRandom>();
    Providers registry(std::move(platform), &preferences, std::nullopt);
    GameSettings still = registry.settings().value();
    still.reduceMotion = true;
    registry.settings().update(still);

    QQuickWindow window;
    window.resize(1280, 800);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    addImageProviders(engine, assets);
    attachRegistry(engine, registry);
    Game game(engine, window);
    window.show();

    const QString card = QStringLiteral("case-card-") + QString::fromLatin1(kCase);
    const QString start = QStringLiteral("briefing-start");
    std::map<std::string, std::vector<double>> times;
    const auto note = [&](const std::string& what, int run, const TapTimes& tap) {
        times[what].push_back(tap.drawn);
        times[what + ": the tap"].push_back(tap.handled);
        times[what + ": the frame"].push_back(tap.drawn - tap.synchronised);
        std::printf("run %2d  %-38s %7.1f ms  (tap %.1f, frame %.1f)\n", run, what.c_str(), tap.drawn,
                    tap.handled, tap.drawn - tap.synchronised);
    };
    for (int run = 1; run <= runs; ++run) {
        game.setScreen(game.board(), "briefingScreen", game.component("emptyPage"));
        note("card tap to empty page", run, game.tapUntilDrawn(card));
        game.backToBoard();
        game.setScreen(game.board(), "briefingScreen", game.component("briefing"));
        note("card tap to briefing", run, game.tapUntilDrawn(card));

        game.setScreen(game.current(), "investigationScreen", game.component("emptyPage"));
        note("start tap to empty page", run, game.tapUntilDrawn(start));
        game.backToBoard();
        game.tapUntilDrawn(card);
        note("start tap to investigation", run, game.tapUntilDrawn(start));
        game.backToBoard();
    }
    for (const auto& [what, values] : times)
        std::printf("median  %-38s %7.1f ms  (%zu runs)\n", what.c_str(), median(values), values.size());
    const double briefing = median(times["card tap to briefing"]) / median(times["card tap to empty page"]);
    const double investigation =
        median(times["start tap to investigation"]) / median(times["start tap to empty page"]);
    std::printf("ratio   briefing %.2f×, investigation %.2f× an empty page\n", briefing, investigation);
}
