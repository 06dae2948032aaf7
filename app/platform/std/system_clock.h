/*
 * Answers Clock with the machine's wall-clock time, which can jump when adjusted.
 */
#pragma once

#include "platform/clock.h"

namespace snoopwick {

class SystemClock : public Clock {
public:
    TimePoint now() const override { return std::chrono::system_clock::now(); }
};

}  // namespace snoopwick
