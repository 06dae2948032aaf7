#include "engine/engine.h"

#include <QGuiApplication>
#include <QLibrary>
#include <utility>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdio>
#include <iostream>
#include <map>

#include "engine/application_module.h"
#include "engine/automation_snapshot.h"

namespace snoopwick::engine {

struct Engine::State {
    Project project;
    // QGuiApplication keeps references to argc and argv for its whole life.
    std::vector<std::string> argumentStorage;
    std::vector<char*> argv;
    int argc = 0;
    std::unique_ptr<QGuiApplication> application;  // none when the process already had one
    QLibrary module;
    ApplicationEntry entry = nullptr;
    ScreenPreparation prepareScreens = nullptr;  // none when the module has nothing to start early
    Messenger messenger;
    std::map<std::string, std::unique_ptr<PluginRegistrar>, std::less<>> registrars;
    std::function<void(int)> endHandler;
    std::optional<int> exitCode;

    void endProgram(int code) {
        exitCode = code;
        if (endHandler)
            endHandler(code);
        else
            QCoreApplication::exit(code);
    }
};

Engine::Engine(std::unique_ptr<State> state) : state_(std::move(state)) {}
Engine::~Engine() = default;

std::unique_ptr<Engine> Engine::create(const Project& project) {
    auto state = std::make_unique<State>();
    state->project = project;
    if (!QGuiApplication::instance()) {
        state->argumentStorage.push_back("snoopwick");
        state->argumentStorage.insert(state->argumentStorage.end(), project.arguments.begin(),
                                      project.arguments.end());
        for (auto& argument : state->argumentStorage) state->argv.push_back(argument.data());
        state->argv.push_back(nullptr);
        state->argc = static_cast<int>(state->argumentStorage.size());
        state->application = std::make_unique<QGuiApplication>(state->argc, state->argv.data());
    }
    state->module.setFileName(QString::fromStdU16String(project.applicationModule.u16string()));
    // The module lives as long as the process: Qt would otherwise unload it while tearing down,
    // after which a report about its memory could no longer name it.
    state->module.setLoadHints(QLibrary::PreventUnloadHint);
    state->entry = reinterpret_cast<ApplicationEntry>(state->module.resolve(kApplicationEntryName));
    if (!state->entry) {
        std::fprintf(stderr, "The application module could not be loaded: %s\n",
                     qPrintable(state->module.errorString()));
        return nullptr;
    }
    if (const auto prepare = reinterpret_cast<ToolkitPreparation>(
            state->module.resolve(kToolkitPreparationName)))
        prepare(project.assetFolder);
    state->prepareScreens =
        reinterpret_cast<ScreenPreparation>(state->module.resolve(kScreenPreparationName));
    return std::unique_ptr<Engine>(new Engine(std::move(state)));
}

int Engine::runEventLoop() { return QGuiApplication::exec(); }

void Engine::onEndRequested(std::function<void(int exitCode)> handler) {
    state_->endHandler = std::move(handler);
}

std::optional<int> Engine::requestedExitCode() const { return state_->exitCode; }

Messenger& Engine::messenger() { return state_->messenger; }

PluginRegistrar& Engine::registrarForPlugin(const std::string& pluginName) {
    auto& registrar = state_->registrars[pluginName];
    if (!registrar) registrar = std::make_unique<PluginRegistrar>(pluginName, state_->messenger);
    return *registrar;
}

// Qt offers no public call to read the installed fonts again, and its platform plug-ins follow
// the system's font changes themselves; what is left is to have every view lay its texts out anew.
void Engine::reloadSystemFonts() {
    for (QWindow* window : QGuiApplication::allWindows()) {
        QEvent changed(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(window, &changed);
    }
}

// A stream that was written to while no console was attached has its failure flags set; clear
// them so that what the game writes from now on reaches the console the host opened.
void resynchronizeOutputStreams() {
    std::cout.clear();
    std::cerr.clear();
    std::clog.clear();
}

struct ViewController::State {
    // Kept when the controller owns its engine; destroyed last, after the view.
    std::unique_ptr<Engine> ownedEngine;
    Engine* engine = nullptr;
    // Destroyed application first, then the QML engine, then the view (see the destructor).
    std::unique_ptr<QQuickWindow> view;
    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<RunningApplication> application;
    std::unique_ptr<AutomationSnapshot> automation;
    QMetaObject::Connection frameConnection;
    std::function<void()> frameCallback;

    // frameSwapped comes from the render thread when there is one: the callback hops to the
    // view's thread. Queued calls of one frame run in the order of their connections, so a
    // connection made before the application's entry runs brings the host's callback (the
    // plug-ins it registers) before anything that the application does at that frame.
    void connectFrameCallback() {
        frameConnection = QObject::connect(
            view.get(), &QQuickWindow::frameSwapped, view.get(),
            [this] {
                QObject::disconnect(frameConnection);
                if (auto pending = std::exchange(frameCallback, {})) pending();
            },
            Qt::QueuedConnection);
    }
};

ViewController::ViewController(std::unique_ptr<State> state) : state_(std::move(state)) {}

ViewController::~ViewController() {
    QObject::disconnect(state_->frameConnection);
    state_->automation.reset();
    state_->application.reset();
    state_->qml.reset();
    state_->view.reset();
}

std::unique_ptr<ViewController> ViewController::create(int width, int height, Engine& engine) {
    auto state = std::make_unique<State>();
    state->engine = &engine;
    Engine::State& engineState = *engine.state_;
    // The QML engine first: the application starts loading its screens while the view is made.
    state->qml = std::make_unique<QQmlEngine>();
    if (engineState.prepareScreens)
        engineState.prepareScreens(*state->qml, engineState.project.arguments);
    state->view = std::make_unique<QQuickWindow>();
    state->view->resize(width, height);
    state->qml->setIncubationController(state->view->incubationController());
    state->connectFrameCallback();
    const ApplicationContext context{*state->qml,
                                     *state->view,
                                     engineState.project.assetFolder,
                                     engineState.project.arguments,
                                     engineState.messenger,
                                     [&engineState](int code) { engineState.endProgram(code); }};
    state->application.reset(engine.state_->entry(context));
    if (!state->application) return nullptr;
    if (const QString path = qEnvironmentVariable(AutomationSnapshot::kVariable); !path.isEmpty())
        state->automation = std::make_unique<AutomationSnapshot>(*state->view, path);
    return std::unique_ptr<ViewController>(new ViewController(std::move(state)));
}

std::unique_ptr<ViewController> ViewController::create(int width, int height,
                                                       std::unique_ptr<Engine> engine) {
    if (!engine) return nullptr;
    auto controller = create(width, height, *engine);
    if (controller) controller->state_->ownedEngine = std::move(engine);
    return controller;
}

QWindow& ViewController::window() { return *state_->view; }

Engine& ViewController::engine() { return *state_->engine; }

// The view is a window of Qt's own; Qt handles its messages in its own window procedure and
// needs none of the host's.
std::optional<std::intptr_t> ViewController::handleTopLevelMessage(NativeWindow, unsigned,
                                                                   std::uintptr_t, std::intptr_t) {
    return std::nullopt;
}

NativeWindow ViewController::nativeWindow() {
    return static_cast<NativeWindow>(state_->view->winId());
}

void ViewController::setNextFrameCallback(std::function<void()> callback) {
    state_->frameCallback = std::move(callback);
    if (!state_->frameConnection) state_->connectFrameCallback();
}

void ViewController::forceRedraw() {
#ifdef _WIN32
    // Embedded in the host's hidden window, the view is shown by no one else, and Qt draws only
    // windows that are shown; the host's window stays hidden until the frame is there.
    state_->view->show();
#endif
    state_->view->update();
}

}  // namespace snoopwick::engine
