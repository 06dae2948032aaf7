#pragma once

#include <chrono>
#include <optional>

#include "puzzles/wake_timer.h"

namespace snoopwick::testing {

// A puzzle view's or a screen's timer that a test runs by hand: it remembers the last request, and fire()
// lets that time pass at once.
class ManualWakeTimer : public WakeTimer {
public:
    void start(std::chrono::milliseconds after) override { pending = after; }

    void fire() {
        if (!pending) return;
        pending.reset();
        emit fired();
    }

    std::optional<std::chrono::milliseconds> pending;
};

}  // namespace snoopwick::testing
