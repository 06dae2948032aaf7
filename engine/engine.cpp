#include "engine/engine.h"

#include <QGuiApplication>
#include <QLibrary>
#include <utility>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdio>

#include "engine/application_module.h"

namespace snoopwick::engine {

Project Project::besideExecutable(const std::filesystem::path& executableFolder,
                                  std::vector<std::string> arguments) {
    const std::filesystem::path data = executableFolder / "data";
#ifdef _WIN32
    const char* moduleName = "snoopwick_app.dll";
#else
    const char* moduleName = "libsnoopwick_app.so";
#endif
    return Project{data, data / "icudtl.dat", data / moduleName, std::move(arguments)};
}

struct Engine::State {
    Project project;
    // QGuiApplication keeps references to argc and argv for its whole life.
    std::vector<std::string> argumentStorage;
    std::vector<char*> argv;
    int argc = 0;
    std::unique_ptr<QGuiApplication> application;  // none when the process already had one
    QLibrary module;
    ApplicationEntry entry = nullptr;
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
    state->entry = reinterpret_cast<ApplicationEntry>(state->module.resolve(kApplicationEntryName));
    if (!state->entry) {
        std::fprintf(stderr, "The application module could not be loaded: %s\n",
                     qPrintable(state->module.errorString()));
        return nullptr;
    }
    return std::unique_ptr<Engine>(new Engine(std::move(state)));
}

int Engine::runEventLoop() { return QGuiApplication::exec(); }

struct ViewController::State {
    // Declared in the order of creation; destroyed the other way round (application first).
    std::unique_ptr<QQuickWindow> view;
    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<RunningApplication> application;
    QMetaObject::Connection frameConnection;
    std::function<void()> frameCallback;
};

ViewController::ViewController(std::unique_ptr<State> state) : state_(std::move(state)) {}

ViewController::~ViewController() {
    QObject::disconnect(state_->frameConnection);
    state_->application.reset();
    state_->qml.reset();
    state_->view.reset();
}

std::unique_ptr<ViewController> ViewController::create(int width, int height, Engine& engine) {
    auto state = std::make_unique<State>();
    state->view = std::make_unique<QQuickWindow>();
    state->view->resize(width, height);
    state->qml = std::make_unique<QQmlEngine>();
    state->qml->setIncubationController(state->view->incubationController());
    const ApplicationContext context{*state->qml, *state->view, engine.state_->project.assetFolder,
                                     engine.state_->project.arguments};
    state->application.reset(engine.state_->entry(context));
    if (!state->application) return nullptr;
    return std::unique_ptr<ViewController>(new ViewController(std::move(state)));
}

QWindow& ViewController::window() { return *state_->view; }

NativeWindow ViewController::nativeWindow() {
    return static_cast<NativeWindow>(state_->view->winId());
}

void ViewController::setNextFrameCallback(std::function<void()> callback) {
    QObject::disconnect(state_->frameConnection);
    state_->frameCallback = std::move(callback);
    // frameSwapped comes from the render thread when there is one: hop to the view's thread.
    state_->frameConnection = QObject::connect(
        state_->view.get(), &QQuickWindow::frameSwapped, state_->view.get(),
        [state = state_.get()] {
            QObject::disconnect(state->frameConnection);
            if (auto pending = std::exchange(state->frameCallback, {})) pending();
        },
        Qt::QueuedConnection);
}

void ViewController::forceRedraw() { state_->view->update(); }

}  // namespace snoopwick::engine
