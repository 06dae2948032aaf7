// How long the case screens take to appear, next to an empty page opened the same way in the same
// run: from a tap on a case card of the board to the first frame of the briefing with its scene
// drawn, and from a tap on "Start investigating!" to the first frame of the investigation with its
// scene drawn. The empty page stands in for the screen behind the same tap (the board's
// briefingScreen, the briefing's investigationScreen), so both sides include the tap, the
// navigation and the frame. Pages come in without movement (reduce motion), as a transition's
// 400 ms would hide the difference. Prints every run and the medians, in milliseconds.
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
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/fonts.h"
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

bool picturesLoading(QQuickItem* item) {
    constexpr int loading = 2;  // QQuickImageBase::Status::Loading
    if (item->isVisible() && item->inherits("QQuickImageBase") &&
        item->property("status").toInt() == loading)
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

    // Taps `key` on the current page and answers the milliseconds until the first frame that
    // shows a new page with every picture on it drawn.
    double tapUntilDrawn(const QString& key) {
        QQuickItem* target = shown(key);
        QQuickItem* before = current();
        const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QElapsedTimer clock;
        clock.start();
        QMouseEvent press(QEvent::MouseButtonPress, at, at, window_.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QGuiApplication::sendEvent(&window_, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, window_.mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QGuiApplication::sendEvent(&window_, &release);
        double elapsed = -1;
        waitUntil([&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            return current() != before;
        });
        // The first frame after the new page has no picture left to load.
        const auto swapped = QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_, [&] {
            if (elapsed < 0 && !picturesLoading(current())) elapsed = clock.nsecsElapsed() / 1e6;
        });
        waitUntil([&] {
            if (elapsed < 0) window_.update();
            return elapsed >= 0;
        });
        QObject::disconnect(swapped);
        return elapsed;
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
    QQuickStyle::setStyle(QStringLiteral("Basic"));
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
    const auto note = [&](const char* what, int run, double ms) {
        times[what].push_back(ms);
        std::printf("run %2d  %-38s %7.1f ms\n", run, what, ms);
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
