/*
 * Pins the random generator in two ways: exact draws for fixed seeds, and counts that show
 * integers, booleans, reals and shuffles coming out evenly. The counting tests use fixed seeds
 * too, so an unchanged implementation gives the same result on each run. A draw advances the state
 * of its generator, so adding or reordering calls changes what later checks see.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <vector>

#include "domain/puzzles/seeded_random.h"

namespace snoopwick {
namespace {

// Values from an independent implementation of xoshiro256** seeded by SplitMix64: a platform or
// compiler that draws differently deals other puzzles and must fail here first.
TEST(SeededRandom, FollowsTheReferenceSequence) {
    SeededRandom zero(0);
    EXPECT_EQ(zero.nextBits(), 0x99EC5F36CB75F2B4ull);
    EXPECT_EQ(zero.nextBits(), 0xBF6E1F784956452Aull);
    EXPECT_EQ(zero.nextBits(), 0x1A5F849D4933E6E0ull);

    // The cast wraps -1 to 2^64 - 1, the seed with all 64 bits set.
    SeededRandom negative(static_cast<std::uint64_t>(-1));
    EXPECT_EQ(negative.nextBits(), 0x8F5520D52A7EAD08ull);

    SeededRandom small(42);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) draws.push_back(small.nextInt(10));
    EXPECT_EQ(draws, (std::vector<int>{0, 3, 6, 9, 9, 7, 7, 8, 7, 5}));

    SeededRandom large(7);
    draws.clear();
    for (int i = 0; i < 5; ++i) draws.push_back(large.nextInt(1000000007));
    EXPECT_EQ(draws, (std::vector<int>{278751231, 839627467, 981097731, 990860285, 872773944}));
}

TEST(SeededRandom, BoundedIntegersCoverTheRangeEvenly) {
    SeededRandom random(2024);
    std::array<int, 6> counts{};
    constexpr int kDraws = 60000;
    // at() throws on a draw outside 0 to 5, so a wrong range ends the test instead of writing past
    // the array.
    for (int i = 0; i < kDraws; ++i) ++counts.at(random.nextInt(6));
    // Each face expects 10000; 5 standard deviations is about 460.
    for (const int count : counts) EXPECT_NEAR(count, kDraws / 6, 500);

    EXPECT_EQ(random.nextInt(1), 0);
    EXPECT_THROW(random.nextInt(0), std::invalid_argument);
    EXPECT_THROW(random.nextInt(-3), std::invalid_argument);
}

TEST(SeededRandom, BooleansAndRealsAreFair) {
    SeededRandom random(99);
    int yes = 0;
    double sum = 0;
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) {
        yes += random.nextBool() ? 1 : 0;
        const double real = random.nextDouble();
        ASSERT_GE(real, 0.0);
        ASSERT_LT(real, 1.0);
        sum += real;
    }
    // The standard deviation of 40000 fair booleans is sqrt(40000 * 0.25) = 100, so 500 allows
    // five of them.
    EXPECT_NEAR(yes, kDraws / 2, 500);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(SeededRandom, ShuffleDealsEveryOrderAlikeAndKeepsTheElements) {
    SeededRandom random(5);
    std::map<std::vector<char>, int> orders;
    constexpr int kShuffles = 24000;
    for (int i = 0; i < kShuffles; ++i) {
        std::vector<char> letters = {'a', 'b', 'c'};
        random.shuffle(letters);
        ++orders[letters];
    }
    // Three letters have 3! = 6 orders. An order that never came up would be missing from the map
    // and escape the loop below, so the size is asserted first. Each order expects 24000 / 6 =
    // 4000, with a standard deviation of about 58.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, kShuffles / 6, 350);

    std::array<int, 5> numbers = {1, 2, 3, 4, 5};
    random.shuffle(numbers);
    std::ranges::sort(numbers);
    EXPECT_EQ(numbers, (std::array<int, 5>{1, 2, 3, 4, 5}));

    std::vector<int> empty;
    random.shuffle(empty);  // nothing to draw, nothing to break
    EXPECT_TRUE(empty.empty());
}

TEST(SeededRandom, SameSeedSameDrawsOtherSeedOtherDraws) {
    SeededRandom a(123), b(123), c(124);
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        const auto value = a.nextBits();
        EXPECT_EQ(value, b.nextBits());
        // One differing draw among the 16 is enough, since two seeds may agree on a single value
        // by chance. Once differs is true the short circuit stops drawing from c.
        differs = differs || value != c.nextBits();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace snoopwick
