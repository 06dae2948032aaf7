/*
 * Hosts QML items in a shown window, backed by real file, clock and task services and by fake
 * speech, dialogs and preferences. The constructor prepares the engine before anything is loaded;
 * load then puts an item into the window, and clicks and keys are sent to that window so that Qt
 * Quick routes them as it would real input. Warnings logged meanwhile are gathered through a
 * process-wide message handler, so harnesses must not overlap in time. The remaining functions
 * wait for pictures and search the item and accessibility trees.
 */
#include "support/qml_harness.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "app/fonts.h"
#include "app/toolkit_look.h"
#include "app/view_model.h"
#include "platform/qt/qt_secure_random.h"
#include "platform/qt/qt_task_runner.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "platform/std/system_clock.h"
#include "support/qt_wait.h"
#include "widgets/image_providers.h"

namespace snoopwick::testing {

namespace {

// The message handler is a plain function without a context argument, so it reaches the live
// harness through this pointer.
QmlHarness* current = nullptr;

}  // namespace

QmlHarness::QmlHarness() {
    // The look can be chosen once per process, before any control is loaded. The fonts are the
    // ones the game ships, whatever the system has.
    static const bool prepared = [] {
        useGameToolkitLook();
        fonts::loadGameFonts(std::filesystem::path(SNOOPWICK_SOURCE_DIR) / "fonts");
        return true;
    }();
    (void)prepared;
    // Set before the handler is installed, because collect drops messages while this is null.
    current = this;
    previousHandler_ = qInstallMessageHandler(&QmlHarness::collect);
    auto assets = std::make_shared<FolderAssetBundle>(SNOOPWICK_SOURCE_DIR);
    PlatformServices platform{assets, std::make_shared<LocalFileSystem>(), std::make_shared<QtTaskRunner>()};
    platform.clock = std::make_shared<SystemClock>();
    platform.secureRandom = std::make_shared<QtSecureRandom>();
    platform.fileDialogs = dialogs_;
    platform.browser = browser_.opener();
    platform.speechEngines = FakeSpeechEngine::factory(speech_);
    registry_ = std::make_unique<Providers>(std::move(platform), &preferences_, std::nullopt);
    engine_.addImportPath(QStringLiteral("qrc:/"));
    addImageProviders(engine_, assets);
    // The providers and the registry are attached here so that QML loaded later can use them from
    // its first binding.
    attachRegistry(engine_, *registry_);
    window_.resize(1280, 800);
    window_.show();
}

std::vector<std::string> QmlHarness::spoken() const {
    std::vector<std::string> texts;
    // The prefix is six characters long, so "speak Hello" yields "Hello"; other calls are skipped.
    for (const std::string& call : speech_->calls)
        if (call.starts_with("speak ")) texts.push_back(call.substr(6));
    return texts;
}

QmlHarness::~QmlHarness() {
    // Cleared while the handler is still installed, so that warnings logged by this step are still
    // collected.
    items_.clear();
    qInstallMessageHandler(previousHandler_);
    current = nullptr;
}

void QmlHarness::collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Keeps warnings and worse. Nothing is passed on to the previous handler, so a test sees these
    // messages only if it reads the list.
    if (type != QtDebugMsg && type != QtInfoMsg && current) current->warnings_.push_back(message);
}

QQuickItem* QmlHarness::load(const QByteArray& qml) {
    QQmlComponent component(&engine_);
    component.setData(qml, QUrl(QStringLiteral("qrc:/test/Scene.qml")));
    // Creation is split in two so that the item already has its parent in the window when
    // completeCreate runs the Component.onCompleted handlers.
    QObject* object = component.beginCreate(engine_.rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        ADD_FAILURE() << component.errorString().toStdString();
        // Null when the QML failed to compile, which delete accepts; otherwise an object that is
        // not a visual item.
        delete object;
        return nullptr;
    }
    item->setParentItem(window_.contentItem());
    component.completeCreate();
    items_.emplace_back(item);
    return item;
}

QQuickItem* QmlHarness::create(const QString& typeName) {
    return load(QStringLiteral("import QtQuick\nimport Snoopwick\n%1 { width: 1280; height: 800 }\n")
                    .arg(typeName)
                    .toUtf8());
}

void QmlHarness::click(QQuickItem* item) {
    clickAt(item, QPointF(item->width() / 2, item->height() / 2));
}

// The point is in the item's own coordinates. The event goes to the window rather than the item,
// so whatever lies on top at that point gets the click, as with a real mouse.
void QmlHarness::clickAt(QQuickItem* item, QPointF point) {
    const QPointF inWindow = item->mapToScene(point);
    const QPointF global = window_.mapToGlobal(inWindow);
    QMouseEvent press(QEvent::MouseButtonPress, inWindow, inWindow, global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QGuiApplication::sendEvent(&window_, &press);
    // The fifth argument is the button that changed, the sixth the buttons still down, which is
    // none after a release.
    QMouseEvent release(QEvent::MouseButtonRelease, inWindow, inWindow, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QGuiApplication::sendEvent(&window_, &release);
}

void QmlHarness::type(const QString& text, Qt::Key key) {
    const auto send = [&](int code, const QString& character) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, character);
        QGuiApplication::sendEvent(&window_, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, character);
        QGuiApplication::sendEvent(&window_, &release);
    };
    // Qt's key codes for letters equal their capitals: "a" is sent as code 65, Qt::Key_A, with the
    // text "a". The optional key follows the text.
    for (const QChar character : text) send(character.toUpper().unicode(), QString(character));
    if (key != Qt::Key_unknown) send(key, {});
}

namespace {

bool picturesLoading(QQuickItem* item) {
    // QQuickImageBase::Status::Loading; the class itself is not public.
    constexpr int loading = 2;
    // A picture that failed to load has another status, so it does not hold up the wait.
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == loading)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), picturesLoading);
}

}  // namespace

bool QmlHarness::settle() {
    const bool loaded = waitUntil([&] { return !picturesLoading(window_.contentItem()); });
    // The image is thrown away; grabbing renders a frame, which brings pending layout and drawing
    // up to date. This happens even when the wait ran out, and the result tells the two apart.
    window_.grabWindow();
    return loaded;
}

namespace {

void walk(QAccessibleInterface* element, const std::function<void(QAccessibleInterface*)>& visit) {
    // Covers a window without an accessible interface as well as a missing child.
    if (!element) return;
    visit(element);
    for (int i = 0; i < element->childCount(); ++i) walk(element->child(i), visit);
}

}  // namespace

QStringList QmlHarness::accessibleNames() {
    QStringList names;
    walk(QAccessible::queryAccessibleInterface(&window_),
         [&](QAccessibleInterface* element) { names << element->text(QAccessible::Name); });
    return names;
}

bool QmlHarness::isAccessible(QQuickItem* item) {
    bool found = false;
    walk(QAccessible::queryAccessibleInterface(&window_),
         [&](QAccessibleInterface* element) { found = found || element->object() == item; });
    return found;
}

// Depth first, starting with the root itself, so the first match wins when names repeat. A null
// root gives null, which lets a caller pass on an earlier failed lookup.
QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

}  // namespace snoopwick::testing
