/*
 * Gives a test process either a private PulseAudio server with a null sink or a server address
 * that leads nowhere, in both cases by setting PULSE_SERVER in its own environment. A global
 * pointer and a flag record which was taken, and asking for the opposite then returns a reason.
 * The variable has to be set before Qt first looks for devices.
 */
#include "support/audio_device.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace snoopwick::testing {
namespace {

// The server and its folder (socket, cookie, state), both gone when the application object goes.
struct SilentServer {
    QTemporaryDir folder{QDir::tempPath() + "/snoopwick-pulse-XXXXXX"};
    QProcess process;
};
SilentServer* server = nullptr;
bool pointedAtNoDevice = false;

void stopServer() {
    if (!server) return;
    // The server gets three seconds to end by itself and is then killed. The second wait lets a
    // killed process finish before its QProcess and folder are deleted.
    server->process.terminate();
    if (!server->process.waitForFinished(3000)) server->process.kill();
    server->process.waitForFinished(1000);
    delete server;
    server = nullptr;
}

std::optional<std::string> startServer() {
    // Owned locally until the socket exists, so every early return below also destroys the process
    // object and its folder.
    auto started = std::make_unique<SilentServer>();
    if (!started->folder.isValid()) return "no temporary folder for the audio server";
    const QString folder = started->folder.path();
    const QString socket = folder + "/native";

    // Everything the server keeps goes into its own folder, also as root and with no session.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"}) {
        environment.insert(name, folder);
    }
    started->process.setProcessEnvironment(environment);
    // The server logs to stderr; merging the channels lets readAll fetch that log for the failure
    // message below.
    started->process.setProcessChannelMode(QProcess::MergedChannels);
    // Without a client for ten seconds (a crashed test) the server ends itself.
    started->process.start(
        "pulseaudio",
        {"--daemonize=no", "--system=false", "-n", "--use-pid-file=no", "--exit-idle-time=10",
         "--log-target=stderr", "--load=module-null-sink sink_name=silent",
         "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    if (!started->process.waitForStarted(3000)) {
        return "pulseaudio could not be started (" + started->process.errorString().toStdString() +
               "); scripts/install-deps installs it";
    }
    // A started process does not accept clients yet, so the socket file is polled every 20 ms for
    // up to five seconds. A server that exits early ends the wait at once.
    const QDeadlineTimer deadline(5000);
    while (!QFileInfo::exists(socket)) {
        if (started->process.state() == QProcess::NotRunning || deadline.hasExpired()) {
            started->process.kill();
            started->process.waitForFinished(1000);
            return "pulseaudio did not open a silent sink: " +
                   started->process.readAll().trimmed().toStdString();
        }
        QThread::msleep(20);
    }
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    // Ownership moves to the global pointer, and the post routine frees it from the application
    // object's destructor rather than during static destruction.
    server = started.release();
    qAddPostRoutine(stopServer);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> useSilentAudioDevice() {
    if (server) return std::nullopt;
    if (pointedAtNoDevice)
        return "this process plays without an audio device; run the test on its own";
    if (auto problem = startServer()) return problem;
    if (QMediaDevices::defaultAudioOutput().isNull())
        return "Qt found no audio output on the silent sink";
    return std::nullopt;
}

std::optional<std::string> useNoAudioDevice() {
    if (server) return "this process already plays to a silent sink; run the test on its own";
    // Set before the device check, so even a call that returns a reason bars this process from the
    // silent sink later.
    pointedAtNoDevice = true;
    qputenv("PULSE_SERVER", "unix:/nonexistent/snoopwick-no-audio-device");
    if (!QMediaDevices::audioOutputs().isEmpty())
        return "Qt found an audio device before; run the test on its own";
    return std::nullopt;
}

}  // namespace snoopwick::testing
