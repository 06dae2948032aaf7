/*
 * Runs the puzzle command in-process and checks the JSON it prints, its exit status and which
 * stream it writes to. A run is fixed by type, difficulty and seed, so the tests can compare whole
 * outputs and pin exact values for a chosen seed. Refused arguments must give status 2, a message
 * on the error stream and nothing on the output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "commands.h"
#include "support/json.h"

namespace snoopwick::packtool {
namespace {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun runPuzzle(const Args& args) {
    std::ostringstream out, err;
    const int status = puzzle(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(PacktoolPuzzle, PrintsEveryKindAsJsonTheSameWayEachTime) {
    // Each pair is a type as a pack might spell it and the kind it must resolve to. Case,
    // underscores and spaces vary on purpose, and the printed type must still be the spelling
    // given.
    const std::pair<std::string, std::string> cases[] = {
        {"Hidden_Picture", "hiddenObject"},
        {"photo compare", "spotDifference"},
        {"Number_Lock", "sequence"},
        {"remember", "memory"},
        {"treasure map", "maze"},
        {"count", "counting"},
        {"habitat", "sorting"},
        {"footprint", "matching"},
        {"suspects", "logic"},
        {"spelling", "word"},
        {"\u00C9NIGME", "logic"},  // lower-cased as the game does: "énigme"
    };
    for (const auto& [type, kind] : cases) {
        const Args args = {"--type", type, "--difficulty", "4", "--seed", "-17"};
        const CommandRun run = runPuzzle(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const Json printed = decodeJsonObject(run.out, "the output");
        EXPECT_EQ(printed["type"], type);
        EXPECT_EQ(printed["kind"], kind);
        EXPECT_EQ(printed["difficulty"], 4);
        EXPECT_EQ(printed["seed"], -17);
        EXPECT_TRUE(printed["puzzle"].is_object());
        // A second run with the same arguments must match byte for byte, not just as equal JSON.
        EXPECT_EQ(runPuzzle(args).out, run.out);
    }
}

TEST(PacktoolPuzzle, WritesItemsGapsAndRuledOutOrderReadably) {
    const CommandRun counting = runPuzzle({"--type", "count", "--difficulty", "3", "--seed", "1"});
    const Json pictures = decodeJsonObject(counting.out, "the output")["puzzle"]["pictures"];
    EXPECT_EQ(std::ranges::count(pictures, nullptr), 1);  // the "+" between the two groups
    EXPECT_TRUE(pictures[0].contains("emoji") && pictures[0].contains("name") &&
                pictures[0].contains("group"));

    const CommandRun logic = runPuzzle({"--type", "logic", "--difficulty", "99", "--seed", "2024"});
    const Json printed = decodeJsonObject(logic.out, "the output");
    // The 99 asked for is brought down to 5, the highest difficulty, instead of being refused.
    EXPECT_EQ(printed["difficulty"], 5);
    // Compared as text because the order of the keys matters: suspect 2 is ruled out first, by
    // clue 0, then 4, 0 and 1. Comparing parsed values could miss a change of order.
    EXPECT_EQ(printed["puzzle"]["ruledOutBy"].dump(), R"({"2":0,"4":0,"0":1,"1":2})");
    EXPECT_EQ(printed["puzzle"]["suspects"][0]["item"].dump(),
              R"({"emoji":"🧦","name":"socks","group":"clothes"})");
}

TEST(PacktoolPuzzle, RefusesMissingOrMalformedArguments) {
    // In turn: no arguments, no seed, a word for a number, a fraction, a seed beyond 64 bits, an
    // option without its value, and an unknown option.
    const Args bad[] = {
        {},
        {"--type", "maze", "--difficulty", "2"},
        {"--type", "maze", "--difficulty", "two", "--seed", "1"},
        {"--type", "maze", "--difficulty", "2", "--seed", "1.5"},
        {"--type", "maze", "--difficulty", "2", "--seed", "99999999999999999999"},
        {"--type", "maze", "--difficulty", "2", "--seed"},
        {"--kind", "maze", "--difficulty", "2", "--seed", "1"},
    };
    for (const Args& args : bad) {
        const CommandRun run = runPuzzle(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(run.err.empty());
    }
    // The largest unsigned 64-bit value, 2^64 - 1, is still accepted as a seed, although negative
    // seeds are too. The options may also come in a different order.
    EXPECT_EQ(
        runPuzzle({"--seed", "18446744073709551615", "--type", "maze", "--difficulty", "1"}).status,
        0);
}

}  // namespace
}  // namespace snoopwick::packtool
