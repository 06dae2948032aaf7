/*
 * Makes a number challenge, spells the number in English words, compares typed digits with the
 * answer and limits wrong attempts. The challenge and the limiter do not call each other: the
 * caller reports each result to the limiter and asks it whether entry is locked. The limiter reads
 * no clock, so the caller passes in the current time.
 */
#include "domain/adult_gate.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "support/text.h"

namespace snoopwick {
namespace {

constexpr std::array<const char*, 20> kUnits = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};

constexpr std::array<const char*, 10> kTens = {"",      "",      "twenty",  "thirty", "forty",
                                               "fifty", "sixty", "seventy", "eighty", "ninety"};

// A uniform integer from 0 to bound - 1: words from the top end of the 32-bit range that would
// favour the small results are drawn again.
std::uint32_t uniformBelow(SecureRandom& source, std::uint32_t bound) {
    constexpr std::uint64_t kRange = std::uint64_t{1} << 32;
    // The largest multiple of bound within the range, so each remainder is equally likely. For
    // bound 10 it is 4294967290, and the six words from there up are redrawn. It needs 64 bits
    // because a power of two as bound gives 2^32 itself.
    const std::uint64_t limit = kRange - kRange % bound;
    for (;;) {
        const std::uint32_t word = source.nextUint32();
        if (word < limit) return word % bound;
    }
}

}  // namespace

AdultGateChallenge AdultGateChallenge::random(SecureRandom& source) {
    constexpr auto kSpan = static_cast<std::uint32_t>(kHighest - kLowest + 1);
    for (;;) {
        const int number = kLowest + static_cast<int>(uniformBelow(source, kSpan));
        // Multiples of ten are redrawn rather than shifted to a neighbour, which would make that
        // neighbour more likely.
        if (number % 10 != 0) return AdultGateChallenge{number, numberToWords(number)};
    }
}

std::string AdultGateChallenge::numberToWords(int number) {
    if (number < 0 || number > 99) throw std::out_of_range("numberToWords takes 0 to 99");
    if (number < 20) return kUnits[number];
    // 42 becomes "forty" plus "-two", and 40 stays "forty". The blank entries of kTens are not
    // reached, since numbers below 20 have already returned.
    std::string words = kTens[number / 10];
    if (number % 10 != 0) words += std::string("-") + kUnits[number % 10];
    return words;
}

bool AdultGateChallenge::check(std::string_view text) const {
    const std::string trimmed = text::trim(text);
    std::string_view digits = trimmed;
    if (digits.starts_with('+')) digits.remove_prefix(1);  // a sign before a number is allowed
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Requiring the parse to stop at the very end refuses "42a"; a number too large for the type
    // gives an error.
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
           value == answer;
}

bool AdultGateLimiter::isLocked(TimePoint now) const {
    // The lock ends at the stored instant itself, without anything having to clear it.
    return lockedUntil_ && now < *lockedUntil_;
}

Clock::duration AdultGateLimiter::remaining(TimePoint now) const {
    return isLocked(now) ? *lockedUntil_ - now : Clock::duration::zero();
}

void AdultGateLimiter::recordMiss(TimePoint now) {
    if (++misses_ < maxMisses) return;
    lockedUntil_ = now + lockout;
    // Counting restarts, so after the lockout it again takes maxMisses misses to lock.
    misses_ = 0;
}

void AdultGateLimiter::recordSuccess() {
    misses_ = 0;
    lockedUntil_.reset();
}

}  // namespace snoopwick
