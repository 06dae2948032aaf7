// A stand-in for the engine, to test the Windows program under Wine where Qt is not available.
// Its view is a plain window that "draws" its first frame a moment after the host asks for one,
// then closes the program's window a little later. It writes what it saw to a log:
//   --log=<file>     where the log goes
//   --fail-view      the view cannot be created
// Every other argument is logged as the hexadecimal of its UTF-8 bytes.

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "plugins/plugin_registration.h"

namespace snoopwick::engine {

namespace {

// Engine::create opens the log and reads the options, and ViewController::create then takes the
// engine over and makes a hidden view window. Nothing is drawn until forceRedraw starts a timer;
// when it fires, the view procedure calls firstFrame, which shows the view, runs the stored
// callback, logs what it measures and starts the closing timer. The two classes share one log
// through the global logFile. The view controller owns the engine, so its teardown writes "view
// destroyed" before "engine shut down", and the log closes there.
constexpr const wchar_t* kViewClassName = L"SNOOPWICK_TEST_VIEW";
constexpr UINT_PTR kFirstFrameTimer = 1;
constexpr UINT_PTR kCloseTimer = 2;
constexpr UINT kFirstFrameDelayMs = 300;
constexpr UINT kCloseDelayMs = 1500;
constexpr const char* kLogOption = "--log=";

std::FILE* logFile = nullptr;

// Lines logged while no file is open are dropped silently, so callers need not check. Each line is
// flushed at once, which keeps it in the file even if the process ends abruptly.
void logLine(const char* format, ...) {
    if (!logFile) return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(logFile, format, arguments);
    va_end(arguments);
    std::fputc('\n', logFile);
    std::fflush(logFile);
}

// The byte count is always enough room: UTF-8 needs at least one byte for each UTF-16 unit. "é"
// takes two bytes and gives one unit, so the final resize cuts the spare one off.
std::wstring widen(const std::string& utf8) {
    std::wstring wide(utf8.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                           wide.data(), static_cast<int>(wide.size()));
    wide.resize(length);
    return wide;
}

std::string hex(const std::string& bytes) {
    std::string out;
    char digits[3];
    // The byte must be unsigned: as a negative char, 0xC3 would widen to ffffffc3 and be cut to
    // "ff" instead of "c3".
    for (unsigned char byte : bytes) {
        std::snprintf(digits, sizeof(digits), "%02x", byte);
        out += digits;
    }
    return out;
}

const char* hiddenOrShown(HWND window) {
    return IsWindowVisible(window) ? "shown" : "hidden";
}

}  // namespace

struct Engine::State {
    Messenger messenger;
    // Declared after the messenger the registrars are built with, so they are destroyed before it.
    std::map<std::string, std::unique_ptr<PluginRegistrar>, std::less<>> registrars;
    bool failView = false;
    std::function<void(int)> endHandler;
    std::optional<int> exitCode;

    ~State() {
        logLine("engine shut down");
        if (logFile) std::fclose(std::exchange(logFile, nullptr));
    }
};

Engine::Engine(std::unique_ptr<State> state) : state_(std::move(state)) {}
Engine::~Engine() = default;

std::unique_ptr<Engine> Engine::create(const Project& project) {
    auto state = std::make_unique<State>();
    for (const std::string& argument : project.arguments) {
        if (argument.starts_with(kLogOption)) {
            logFile = _wfopen(widen(argument.substr(std::strlen(kLogOption))).c_str(), L"wb");
        }
    }
    // A second pass, because an argument may stand before --log and would be lost if it were
    // logged before the file is open.
    for (const std::string& argument : project.arguments) {
        if (argument == "--fail-view") {
            state->failView = true;
        } else if (!argument.starts_with(kLogOption)) {
            logLine("argument %s", hex(argument).c_str());
        }
    }
    logLine("engine created");
    return std::unique_ptr<Engine>(new Engine(std::move(state)));
}

Messenger& Engine::messenger() {
    return state_->messenger;
}

PluginRegistrar& Engine::registrarForPlugin(const std::string& pluginName) {
    logLine("registrar for %s", pluginName.c_str());
    // The lookup inserts an empty pointer for a new name, which the next line fills; later
    // requests for that name get the same registrar.
    auto& registrar = state_->registrars[pluginName];
    if (!registrar) registrar = std::make_unique<PluginRegistrar>(pluginName, state_->messenger);
    return *registrar;
}

void Engine::reloadSystemFonts() {
    logLine("fonts reloaded");
}

void Engine::onEndRequested(std::function<void(int exitCode)> handler) {
    state_->endHandler = std::move(handler);
}

std::optional<int> Engine::requestedExitCode() const {
    return state_->exitCode;
}

void resynchronizeOutputStreams() {}

struct ViewController::State {
    std::unique_ptr<Engine> engine;
    HWND view = nullptr;
    std::function<void()> frameCallback;

    void firstFrame();
    void logPublishedPlugins();
};

namespace {

LRESULT CALLBACK viewProcedure(HWND view, UINT message, WPARAM wparam, LPARAM lparam) {
    // Null for messages sent during CreateWindowW, since the pointer is stored only after that
    // returns.
    auto* state = reinterpret_cast<ViewController::State*>(GetWindowLongPtrW(view, GWLP_USERDATA));
    if (state && message == WM_TIMER && wparam == kFirstFrameTimer) {
        // Windows timers repeat until killed, so without this the first frame would come again
        // every 300 ms.
        KillTimer(view, kFirstFrameTimer);
        state->firstFrame();
        return 0;
    }
    if (message == WM_TIMER && wparam == kCloseTimer) {
        KillTimer(view, kCloseTimer);
        logLine("closing the window");
        // Posted rather than sent, so this procedure returns before the window, and this view with
        // it, can be destroyed.
        PostMessageW(GetAncestor(view, GA_ROOT), WM_CLOSE, 0, 0);
        return 0;
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC context = BeginPaint(view, &paint);
        RECT area;
        GetClientRect(view, &area);
        HBRUSH coral = CreateSolidBrush(RGB(0xF2, 0x6B, 0x5B));
        FillRect(context, &area, coral);
        DeleteObject(coral);
        SetBkMode(context, TRANSPARENT);
        DrawTextW(context, L"Snoopwick: the test engine's first frame", -1, &area,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(view, &paint);
        return 0;
    }
    return DefWindowProcW(view, message, wparam, lparam);
}

}  // namespace

// Logs the window's visibility before and after the callback, so the log shows whether the
// callback is what revealed it.
void ViewController::State::firstFrame() {
    const HWND window = GetAncestor(view, GA_ROOT);
    logLine("first frame drawn, window %s", hiddenOrShown(window));
    ShowWindow(view, SW_SHOWNA);
    // The member is emptied before the call, so a callback runs once and may itself set the next
    // one without losing it.
    if (auto callback = std::exchange(frameCallback, {})) callback();
    logPublishedPlugins();

    RECT outer;
    GetWindowRect(window, &outer);
    RECT client;
    GetClientRect(window, &client);
    RECT content;
    GetClientRect(view, &content);
    logLine("after the first-frame callback, window %s", hiddenOrShown(window));
    logLine("outer %ldx%ld at %ld,%ld", outer.right - outer.left, outer.bottom - outer.top,
            outer.left, outer.top);
    // Client rectangles start at 0,0, so EqualRect compares sizes only; the parent check is what
    // ties the view to this window.
    logLine("view %s the client area",
            EqualRect(&client, &content) && GetAncestor(view, GA_PARENT) == window
                ? "fills"
                : "does not fill");
    SetTimer(view, kCloseTimer, kCloseDelayMs, nullptr);
}

// A plug-in counts only if its channel holds its own name, not merely some value.
void ViewController::State::logPublishedPlugins() {
    std::string published;
    for (const char* name : {plugins::kAudioPlaybackPlugin, plugins::kTextToSpeechPlugin,
                             plugins::kOpenInBrowserPlugin}) {
        auto marker = engine->messenger().find(Channel<std::string>{name});
        if (marker && *marker == name) published += std::string(" ") + name;
    }
    logLine("published by plug-ins:%s", published.c_str());
}

ViewController::ViewController(std::unique_ptr<State> state) : state_(std::move(state)) {}

ViewController::~ViewController() {
    // The view may already be gone, because Windows destroys child windows along with their
    // parent. The state outlives this call, so the messages it sends still find a valid pointer.
    if (IsWindow(state_->view)) DestroyWindow(state_->view);
    logLine("view destroyed");
}

// Takes the engine even when it fails: after a refusal the engine is destroyed and no controller
// is returned.
std::unique_ptr<ViewController> ViewController::create(int width, int height,
                                                       std::unique_ptr<Engine> engine) {
    if (!engine) return nullptr;
    if (engine->state_->failView) {
        logLine("view refused");
        return nullptr;
    }
    WNDCLASSW viewClass{};
    viewClass.lpfnWndProc = viewProcedure;
    viewClass.hInstance = GetModuleHandleW(nullptr);
    viewClass.lpszClassName = kViewClassName;
    RegisterClassW(&viewClass);

    auto state = std::make_unique<State>();
    state->engine = std::move(engine);
    state->view = CreateWindowW(kViewClassName, L"", WS_POPUP, 0, 0, width, height, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!state->view) return nullptr;
    // The address stays good after the move below, which hands over the pointer and leaves the
    // object in place.
    SetWindowLongPtrW(state->view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.get()));
    logLine("view created");
    return std::unique_ptr<ViewController>(new ViewController(std::move(state)));
}

NativeWindow ViewController::nativeWindow() {
    return reinterpret_cast<NativeWindow>(state_->view);
}

Engine& ViewController::engine() {
    return *state_->engine;
}

std::optional<std::intptr_t> ViewController::handleTopLevelMessage(NativeWindow, unsigned,
                                                                   std::uintptr_t, std::intptr_t) {
    return std::nullopt;
}

void ViewController::setNextFrameCallback(std::function<void()> callback) {
    state_->frameCallback = std::move(callback);
}

void ViewController::forceRedraw() {
    logLine("redraw requested, window %s", hiddenOrShown(GetAncestor(state_->view, GA_ROOT)));
    // Asking again before the timer fires restarts the 300 ms wait instead of adding a second
    // frame.
    SetTimer(state_->view, kFirstFrameTimer, kFirstFrameDelayMs, nullptr);
}

}  // namespace snoopwick::engine
