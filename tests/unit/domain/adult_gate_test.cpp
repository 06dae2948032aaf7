/*
 * Checks a gate that shows a number in words and wants it typed in digits, and a limiter that
 * locks after repeated misses. The random words are scripted and the times are passed in, so draws
 * and lock periods can be checked exactly. The two types do not call each other here: whoever uses
 * them has to report misses and successes to the limiter.
 */
#include <gtest/gtest.h>

#include <set>

#include "domain/adult_gate.h"
#include "support/scripted_secure_random.h"

namespace snoopwick {
namespace {

using namespace std::chrono_literals;

TEST(AdultGateChallenge, WritesNumbersInWords) {
    // The rows cover single words below twenty, plain tens, and tens joined to a unit with a
    // hyphen.
    const std::pair<int, const char*> rows[] = {
        {0, "zero"},         {7, "seven"},   {13, "thirteen"},
        {19, "nineteen"},    {20, "twenty"}, {21, "twenty-one"},
        {47, "forty-seven"}, {80, "eighty"}, {99, "ninety-nine"}};
    for (const auto& [number, words] : rows) {
        EXPECT_EQ(AdultGateChallenge::numberToWords(number), words);
    }
}

TEST(AdultGateChallenge, DrawsEveryAllowedNumberAndNoOther) {
    testing::ScriptedSecureRandom source;
    // A word w stands for 21 + w, so 0 to 78 cover 21 to 99. The seven multiples of ten use up a
    // word and draw again, which leaves 72 answers. The last word gives 99, which is accepted, so
    // no draw runs out of words.
    for (std::uint32_t word = 0; word < 79; ++word) source.queue(word);
    std::set<int> drawn;
    while (source.left() > 0) {
        const AdultGateChallenge challenge = AdultGateChallenge::random(source);
        EXPECT_EQ(challenge.words, AdultGateChallenge::numberToWords(challenge.answer));
        drawn.insert(challenge.answer);
    }
    std::set<int> allowed;
    for (int n = 21; n <= 99; ++n) {
        if (n % 10 != 0) allowed.insert(n);
    }
    EXPECT_EQ(drawn, allowed);
}

TEST(AdultGateChallenge, DrawsAgainRatherThanFavourSmallNumbers) {
    testing::ScriptedSecureRandom source;
    // 2^32 leaves a remainder of 50 when divided by 79, so using the 50 highest words would make
    // some numbers likelier than others.
    source.queue(0xFFFFFFFFu);  // in the uneven top end of the range: drawn again
    source.queue(9);            // 30, a multiple of ten: drawn again
    // 105 modulo 79 is 26, and 21 + 26 is 47.
    source.queue(79 + 26);      // 47
    EXPECT_EQ(AdultGateChallenge::random(source).answer, 47);
    EXPECT_EQ(source.left(), 0u);
}

TEST(AdultGateChallenge, ChecksTheTypedDigits) {
    const AdultGateChallenge challenge{47, "forty-seven"};
    // Outer white space, a leading zero and a plus sign are accepted because the value is still
    // 47.
    for (const char* right : {"47", " 47\n", "047", "+47"})
        EXPECT_TRUE(challenge.check(right)) << right;
    // The last text does not fit into a 64-bit integer; it has to count as wrong, not throw or
    // wrap around.
    for (const char* wrong :
         {"", " ", "48", "4 7", "47.0", "forty-seven", "-47", "47a", "+", "99999999999999999999"}) {
        EXPECT_FALSE(challenge.check(wrong)) << wrong;
    }
}

TEST(AdultGateLimiter, ThreeMissesLockForThirtySecondsThenCountingStartsAgain) {
    AdultGateLimiter limiter;
    const Clock::TimePoint start{};
    limiter.recordMiss(start);
    limiter.recordMiss(start + 5s);
    EXPECT_FALSE(limiter.isLocked(start + 5s));

    // The lock counts from the third miss, at 10 s, and ends at 40 s. The end itself is already
    // unlocked, and afterwards the remaining time stays at zero instead of going negative.
    const auto third = start + 10s;
    limiter.recordMiss(third);
    EXPECT_TRUE(limiter.isLocked(third));
    EXPECT_EQ(limiter.remaining(third), 30s);
    EXPECT_EQ(limiter.remaining(third + 1s), 29s);
    EXPECT_TRUE(limiter.isLocked(third + 29999ms));
    EXPECT_FALSE(limiter.isLocked(third + 30s));
    EXPECT_EQ(limiter.remaining(third + 31s), 0s);

    // The misses that caused the lock no longer count, so it takes three new ones to lock again.
    limiter.recordMiss(third + 40s);
    limiter.recordMiss(third + 41s);
    EXPECT_FALSE(limiter.isLocked(third + 41s));
    limiter.recordMiss(third + 42s);
    EXPECT_TRUE(limiter.isLocked(third + 42s));
}

TEST(AdultGateLimiter, ASuccessClearsTheMisses) {
    AdultGateLimiter limiter;
    const Clock::TimePoint now{};
    limiter.recordMiss(now);
    limiter.recordMiss(now);
    limiter.recordSuccess();
    limiter.recordMiss(now);
    limiter.recordMiss(now);
    EXPECT_FALSE(limiter.isLocked(now));
    // Four misses were recorded, but only the two after the success count.
    EXPECT_EQ(limiter.misses(), 2);
}

}  // namespace
}  // namespace snoopwick
