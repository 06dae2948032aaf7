#pragma once

#include <QByteArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "application/providers.h"
#include "support/fake_browser.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_speech_engine.h"
#include "support/in_memory_preference_store.h"

namespace snoopwick::testing {

// A window with the game's QML module, its picture provider and a registry over an in-memory
// preference store and a speech engine that only notes what it is asked, drawing offscreen. Every QML warning while it lives is collected: a test
// fails on any that it did not expect.
class QmlHarness {
public:
    QmlHarness();
    ~QmlHarness();

    // Creates `qml` (a document that may use the game's types) inside the window; null and a
    // test failure when it does not load.
    QQuickItem* load(const QByteArray& qml);
    // Creates one of the module's own types by name, filling the window.
    QQuickItem* create(const QString& typeName);

    // Presses and releases the left mouse button over the middle of `item`, as a user would.
    void click(QQuickItem* item);
    // The same at `point`, in the item's own coordinates.
    void clickAt(QQuickItem* item, QPointF point);
    // Types `text` and then presses `key` (none: no key) into the window's focused item.
    void type(const QString& text, Qt::Key key = Qt::Key_unknown);
    // Waits until no picture in the window is loading, then draws a frame, where late warnings
    // show up; false when pictures still load after ten seconds.
    bool settle();
    // The accessible names in the window's accessibility tree, and whether `item` is in it.
    QStringList accessibleNames();
    bool isAccessible(QQuickItem* item);

    QQuickWindow& window() { return window_; }
    QQmlEngine& engine() { return engine_; }
    InMemoryPreferenceStore& preferences() { return preferences_; }
    FakeFileDialogs& dialogs() { return *dialogs_; }
    FakeBrowser& browser() { return browser_; }
    // The texts spoken so far, in order, as the speech engine got them.
    std::vector<std::string> spoken() const;
    Providers& registry() { return *registry_; }
    const QStringList& warnings() const { return warnings_; }

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message);

    InMemoryPreferenceStore preferences_;
    std::shared_ptr<FakeFileDialogs> dialogs_ = std::make_shared<FakeFileDialogs>();
    FakeBrowser browser_;
    std::shared_ptr<FakeSpeechEngine::Journal> speech_ = std::make_shared<FakeSpeechEngine::Journal>();
    std::unique_ptr<Providers> registry_;
    QQuickWindow window_;
    QQmlEngine engine_;
    std::vector<std::unique_ptr<QQuickItem>> items_;
    QStringList warnings_;
    QtMessageHandler previousHandler_;
};

// Finds the first item below `root` whose objectName is `name`.
QQuickItem* findItem(QQuickItem* root, const QString& name);

}  // namespace snoopwick::testing
