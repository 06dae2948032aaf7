#pragma once

#include <chrono>

namespace snoopwick {

// The wall clock, behind an interface so that tests can fix the time.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using duration = TimePoint::duration;
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
};

}  // namespace snoopwick
