#pragma once

#include <ctime>

#include "platform/clock.h"

namespace snoopwick::testing {

// A clock that shows the time the test sets, and moves only when the test says so.
class FixedClock : public Clock {
public:
    explicit FixedClock(TimePoint now = TimePoint{}) : now_(now) {}
    TimePoint now() const override { return now_; }
    void set(TimePoint now) { now_ = now; }
    void advance(duration by) { now_ += by; }

private:
    TimePoint now_;
};

// Noon of a day in this machine's time zone, so that the local date is that day wherever the
// tests run.
inline Clock::TimePoint localNoon(int year, int month, int day) {
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&noon));
}

}  // namespace snoopwick::testing
