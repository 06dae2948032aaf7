#pragma once
// The game's seeded pseudo-random generator: one seed always gives the same draws, on every
// platform and compiler. Puzzles and case sessions are dealt from it, so a seed names a puzzle.
//
// The algorithm is xoshiro256** with its state filled by SplitMix64 from the 64-bit seed. Bounded
// integers use Lemire's multiply-and-reject method, so they are exactly uniform; the shuffle is
// Fisher–Yates. Nothing here uses the standard library's distributions or std::shuffle, whose
// results differ between standard libraries.
//
// Every operation advances the generator; callers that need one seed to give one result must make
// their draws in a fixed order. A generator is cheap to create and is not thread-safe.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>

namespace snoopwick {

class SeededRandom {
public:
    // Any 64-bit value is a valid seed; a negative signed seed converts modulo 2^64.
    explicit SeededRandom(std::uint64_t seed);

    // A uniform integer from 0 to n - 1. Throws std::invalid_argument when n < 1.
    int nextInt(int n);

    // Yes or no with equal chances.
    bool nextBool();

    // A uniform real number in [0, 1), a multiple of 2^-53.
    double nextDouble();

    // Puts the elements of a random-access range (vector, array, span) in a uniformly random order,
    // in place, with one nextInt draw per element after the first (from the back to the front).
    template <std::ranges::random_access_range Range>
    void shuffle(Range&& items) {
        const auto size = static_cast<std::size_t>(std::ranges::size(items));
        auto first = std::ranges::begin(items);
        for (std::size_t i = size; i > 1; --i) {
            const auto j = static_cast<std::size_t>(nextInt(static_cast<int>(i)));
            std::ranges::iter_swap(first + (i - 1), first + j);
        }
    }

    // The next raw 64 bits of the sequence; every other draw is made from these.
    std::uint64_t nextBits();

private:
    std::array<std::uint64_t, 4> state_;
};

}  // namespace snoopwick
