#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/secure_random.h"

namespace snoopwick {

// A two-digit number written in words, to be typed in digits: easy for a reader, hard for a
// child who cannot read yet.
struct AdultGateChallenge {
    static constexpr int kLowest = 21;
    static constexpr int kHighest = 99;

    int answer = kLowest;  // 21 to 99, never a multiple of 10
    std::string words;

    // A new challenge, uniform over the allowed numbers, drawn from a secure source so that the
    // next number cannot be guessed from the last ones.
    static AdultGateChallenge random(SecureRandom& source);

    // 0 to 99 in lower-case English words: 47 gives "forty-seven". Throws std::out_of_range
    // for other numbers.
    static std::string numberToWords(int number);

    // Whether the text, trimmed of surrounding white space, is a decimal integer equal to answer.
    bool check(std::string_view text) const;
};

// Counts wrong answers at the gate; three in a row lock it for 30 seconds. One limiter serves
// every gate dialog of a run, so closing and reopening the dialog neither clears nor shortens it.
class AdultGateLimiter {
public:
    using TimePoint = Clock::TimePoint;
    static constexpr int maxMisses = 3;
    static constexpr std::chrono::seconds lockout{30};

    bool isLocked(TimePoint now) const;
    // The time left until the lock ends; zero when not locked.
    Clock::duration remaining(TimePoint now) const;
    void recordMiss(TimePoint now);
    void recordSuccess();

    int misses() const { return misses_; }

private:
    int misses_ = 0;
    std::optional<TimePoint> lockedUntil_;
};

}  // namespace snoopwick
