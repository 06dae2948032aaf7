#include "host/windows_console.h"

#include <windows.h>

#include <io.h>

#include <cstdio>
#include <iostream>

#include "engine/engine.h"

namespace snoopwick::host {

namespace {

constexpr int kStandardErrorDescriptor = 2;

// A GUI program starts without standard streams unless its parent handed it some (a
// redirection to a file, say); those are kept.
bool hasStream(FILE* stream) {
    const int descriptor = _fileno(stream);
    return descriptor >= 0 && _get_osfhandle(descriptor) >= 0;
}

void reopenOnConsole(FILE* stream) {
    FILE* reopened = nullptr;
    freopen_s(&reopened, "CONOUT$", "w", stream);
}

void connectStreams() {
    if (!hasStream(stdout)) reopenOnConsole(stdout);
    if (!hasStream(stderr)) reopenOnConsole(stderr);
    // The console may refuse a second opening: then errors go where the output goes.
    if (!hasStream(stderr) && hasStream(stdout)) _dup2(_fileno(stdout), kStandardErrorDescriptor);
    std::ios::sync_with_stdio();
    engine::resynchronizeOutputStreams();
}

}  // namespace

void attachConsoleForOutput() {
    if (AttachConsole(ATTACH_PARENT_PROCESS) || (IsDebuggerPresent() && AllocConsole())) {
        connectStreams();
    }
}

}  // namespace snoopwick::host
