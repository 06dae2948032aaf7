#include "domain/puzzles/seeded_random.h"

#include <stdexcept>

namespace snoopwick {
namespace {

std::uint64_t splitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

// SplitMix64 never yields four zero words in a row, so the state is never the all-zero state
// from which xoshiro cannot leave.
SeededRandom::SeededRandom(std::uint64_t seed) {
    for (auto& word : state_) word = splitMix64(seed);
}

std::uint64_t SeededRandom::nextBits() {
    const std::uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotateLeft(state_[3], 45);
    return result;
}

// Lemire's method on the high 32 bits: the product's high half is the candidate, and the few low
// halves that would make some results more likely than others are drawn again.
int SeededRandom::nextInt(int n) {
    if (n < 1) throw std::invalid_argument("SeededRandom::nextInt needs a bound of at least 1");
    const auto bound = static_cast<std::uint32_t>(n);
    std::uint64_t product = (nextBits() >> 32) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = (nextBits() >> 32) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(product >> 32);
}

bool SeededRandom::nextBool() {
    return (nextBits() >> 63) != 0;
}

double SeededRandom::nextDouble() {
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

}  // namespace snoopwick
