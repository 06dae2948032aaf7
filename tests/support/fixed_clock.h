#pragma once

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

}  // namespace snoopwick::testing
