// Measures, for each program given, the time from starting the process to its first frame on
// screen: the first drawing (an X damage event) in a window that it maps. The programs run in
// turn, `runs` times each, every time with a fresh home folder so that each start is a first
// start. With --onboarded each run is a later start instead, as a player has it every day: its
// folder is a copy of one in which the program has already run once, for two seconds after its
// first frame, with the game's settings of a player who has seen the welcome screen. So the game
// starts at the case board, and what a program keeps between runs (Qt's shader cache, the game's
// emoji pictures) is there. Prints every run and the median of each program, in milliseconds.
//
//   first_frame_harness [--onboarded] <runs> <program> [<program> ...]   (needs an X display: Xvfb)

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

pid_t start(const std::string& program, const std::string& home) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CACHE_HOME");
        freopen("/dev/null", "w", stderr);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

std::filesystem::path newHome() {
    char folder[] = "/tmp/first-frame-XXXXXX";
    return mkdtemp(folder);
}

// Milliseconds from the start of `program` to the first damage of a window that it mapped; a
// negative value when nothing was drawn within 20 seconds. The program runs in `home`, and is
// ended `settle` after that first frame.
double timeToFirstFrame(Display* display, int damageEvent, const std::string& program,
                        const std::filesystem::path& home,
                        std::chrono::milliseconds settle = std::chrono::milliseconds(0)) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);  // forget events of earlier runs

    const auto begin = Clock::now();
    const pid_t pid = start(program, home.string());
    std::set<Window> mapped;
    std::vector<Damage> damages;
    double elapsed = -1;
    while (Clock::now() - begin < std::chrono::seconds(20) && elapsed < 0) {
        if (!XPending(display)) {
            usleep(200);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            damages.push_back(XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
        } else if (event.type == MapNotify) {
            mapped.insert(event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
            if (mapped.count(damage->drawable))
                elapsed = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        }
    }
    if (elapsed >= 0) usleep(static_cast<useconds_t>(settle.count()) * 1000);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSync(display, True);
    return elapsed;
}

// A home folder as a player's is after the first start: see the top of the file.
std::filesystem::path laterStartHome(Display* display, int damageEvent,
                                     const std::string& program) {
    const std::filesystem::path home = newHome();
    const std::filesystem::path settings = home / ".config/Brambleworks";
    std::filesystem::create_directories(settings);
    std::ofstream(settings / "Snoopwick.conf") << "[General]\nonboarded=true\n";
    timeToFirstFrame(display, damageEvent, program, home, std::chrono::seconds(2));
    return home;
}

// One timed start of `program`, in a fresh home folder that is a copy of `from` when given.
double timedStart(Display* display, int damageEvent, const std::string& program,
                  const std::filesystem::path* from) {
    const std::filesystem::path home = newHome();
    if (from) std::filesystem::copy(*from, home, std::filesystem::copy_options::recursive);
    const double elapsed = timeToFirstFrame(display, damageEvent, program, home);
    std::filesystem::remove_all(home);
    return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
    const bool onboarded = argc > 1 && std::string_view(argv[1]) == "--onboarded";
    const int first = onboarded ? 2 : 1;  // the runs, then the programs
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: %s [--onboarded] <runs> <program> [<program> ...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[first]);
    const std::vector<std::string> programs(argv + first + 1, argv + argc);
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "needs an X display with the DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // windows come and go

    std::vector<std::filesystem::path> laterStartHomes;
    if (onboarded) {
        for (const std::string& program : programs)
            laterStartHomes.push_back(laterStartHome(display, damageEvent, program));
    }
    std::vector<std::vector<double>> times(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const double ms = timedStart(display, damageEvent, programs[i],
                                         onboarded ? &laterStartHomes[i] : nullptr);
            std::printf("run %d  %-40s %8.1f ms\n", run + 1,
                        std::filesystem::path(programs[i]).filename().c_str(), ms);
            if (ms >= 0) times[i].push_back(ms);
        }
    }
    for (std::size_t i = 0; i < programs.size(); ++i) {
        auto& t = times[i];
        if (t.empty()) continue;
        std::sort(t.begin(), t.end());
        std::printf("median %-40s %8.1f ms  (%zu runs)\n",
                    std::filesystem::path(programs[i]).filename().c_str(), t[t.size() / 2], t.size());
    }
    for (const auto& home : laterStartHomes) std::filesystem::remove_all(home);
    XCloseDisplay(display);
}
