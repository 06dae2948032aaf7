/*
 * Turns lists of command words into puzzle requests through one static parser, which takes the
 * words and the name of the option that carries the puzzle type. Accepted input is checked field
 * by field. Refused input must throw std::invalid_argument with an exact sentence.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "domain/puzzles/puzzle_request.h"

namespace snoopwick {
namespace {

using Words = std::vector<std::string>;

TEST(PuzzleRequest, ReadsTheThreeOptionsInAnyOrder) {
    const Words words = {"--seed", "-17", "--preview-puzzle", "Number_Lock", "--difficulty", "9"};
    const PuzzleRequest request = PuzzleRequest::parse(words, "--preview-puzzle");
    EXPECT_EQ(request.type, "Number_Lock");
    EXPECT_EQ(request.difficulty, 9);
    // The seed is held as an unsigned 64-bit number, so -17 wraps to 2^64 - 17 =
    // 18446744073709551599. The sign has to be recoverable, because seedAsWritten must still give
    // -17.
    EXPECT_EQ(request.seed, 18446744073709551599u);
    EXPECT_EQ(request.seedAsWritten(), Json(-17));

    // The largest unsigned 64-bit value does not fit a signed one. It must come back as written
    // and not as -1, which has the same bits.
    const Words unsignedSeed = {"--type", "maze",   "--difficulty",
                                "1",      "--seed", "18446744073709551615"};
    EXPECT_EQ(PuzzleRequest::parse(unsignedSeed, "--type").seedAsWritten(),
              Json(18446744073709551615u));
}

TEST(PuzzleRequest, RefusesBadArgumentsInAPlainSentence) {
    const std::pair<Words, std::string> cases[] = {
        {{},
         "The type, the difficulty and the seed are all needed: give --type TEXT, "
         "--difficulty N and --seed S."},
        {{"--type", "maze", "--difficulty", "two", "--seed", "1"},
         "The difficulty \"two\" is not a whole number."},
        {{"--type", "maze", "--difficulty", "2", "--seed", "1.5"},
         "The seed \"1.5\" is not a 64-bit whole number."},
        {{"--type", "maze", "--difficulty", "2", "--seed", "99999999999999999999"},
         "The seed \"99999999999999999999\" is not a 64-bit whole number."},
        {{"--type", "maze", "--difficulty", "2", "--seed"}, "The option \"--seed\" needs a value."},
        {{"--kind", "maze"},
         "\"--kind\" is not an option here: give --type TEXT, --difficulty N and --seed S."},
    };
    for (const auto& [words, sentence] : cases) {
        try {
            PuzzleRequest::parse(words, "--type");
            // Reached only when parse throws nothing, so the sentence names the case that was
            // wrongly accepted.
            ADD_FAILURE() << sentence;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), sentence);
        }
    }
}

}  // namespace
}  // namespace snoopwick
