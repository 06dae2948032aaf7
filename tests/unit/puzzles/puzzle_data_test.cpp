/*
 * Checks the generator that turns a kind, a difficulty, a seed and a type text into a puzzle
 * record. The first tests compare deals with one another and look at single properties, such as
 * the clamped difficulty or the period of a sequence. The last one spells out whole records for
 * fixed seeds, so a change in how random numbers are drawn or in what order shows up there.
 * Records are held in a variant, and std::get throws if the generator dealt another type than the
 * test expects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "domain/puzzles/puzzle_data.h"
#include "unit/puzzles/play/play_test_helpers.h"

namespace snoopwick {
namespace {

using testing::item;

// Looks the pictures up by name in the given order, which matters because records are compared
// element by element.
std::vector<PuzzleItem> items(std::initializer_list<std::string_view> names) {
    std::vector<PuzzleItem> list;
    for (const auto name : names) list.push_back(item(name));
    return list;
}

TEST(PuzzleData, DealsTheRecordOfTheKindAndClampsTheDifficulty) {
    for (const PuzzleKind kind : kPuzzleKinds) {
        SCOPED_TRACE(std::string(nameOf(kind)));
        const auto puzzle = PuzzleData::generate(kind, 3, 77, "");
        EXPECT_EQ(puzzle.kind(), kind);
        // The same arguments must give an equal puzzle, with nothing left over from an earlier
        // call.
        EXPECT_EQ(PuzzleData::generate(kind, 3, 77, ""), puzzle);
        // Difficulties below 1 are dealt as 1 and those above 5 as 5, so 0 and -4 both match 1,
        // and 9 matches 5.
        EXPECT_EQ(PuzzleData::generate(kind, 0, 77, ""), PuzzleData::generate(kind, 1, 77, ""));
        EXPECT_EQ(PuzzleData::generate(kind, -4, 77, ""), PuzzleData::generate(kind, 1, 77, ""));
        EXPECT_EQ(PuzzleData::generate(kind, 9, 77, ""), PuzzleData::generate(kind, 5, 77, ""));
    }
    // The loop only compares one deal with another. This pins an actual size, 35 pictures for the
    // 9 that is clamped to 5.
    const auto hidden = PuzzleData::generate(PuzzleKind::hiddenObject, 9, 77, "");
    EXPECT_EQ(std::get<HiddenObjectPuzzle>(hidden.record).items.size(), 35u);
}

TEST(PuzzleData, ATypeTextAboutNumbersDealsNumberSequences) {
    for (int difficulty = 1; difficulty <= 5; ++difficulty) {
        // Swept over all difficulties and twenty seeds, as the type text has to settle the choice
        // whatever is drawn.
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            const auto numbers =
                PuzzleData::generate(PuzzleKind::sequence, difficulty, seed, "number_lock");
            EXPECT_EQ(std::get<SequencePuzzle>(numbers.record).period, 0);
        }
    }
    // The counterpart: a text that does not speak of numbers gives a picture pattern, with a
    // period above 0.
    const auto pictures = PuzzleData::generate(PuzzleKind::sequence, 2, 0, "secret code");
    EXPECT_GT(std::get<SequencePuzzle>(pictures.record).period, 0);
}

// Fixed seeds and the puzzles they deal on every platform. A build whose generator, bank order
// or draw order differs deals other puzzles than every other build, and fails here.
TEST(PuzzleData, FixedSeedsDealTheSamePuzzlesEverywhere) {
    EXPECT_EQ(std::get<WordPuzzle>(PuzzleData::generate(PuzzleKind::word, 3, 1, "").record),
              (WordPuzzle{"NOTE", {"E", "N", "O", "T"}}));

    // The last list pairs a suspect with the clue that rules them out. Clue 0 removes the hat
    // wearers 2 and 4, clue 1 removes 0 for the socks and clue 2 removes 1 for the telescope,
    // which leaves suspect 3, the answer.
    const auto logic = PuzzleData::generate(PuzzleKind::logic, 5, 2024, "");
    EXPECT_EQ(
        std::get<LogicPuzzle>(logic.record),
        (LogicPuzzle{{{"Professor Puddle", "\U0001F9D1\u200D\U0001F3EB", false, item("socks")},
                      {"Nana Noodle", "\U0001F475", false, item("telescope")},
                      {"Robo-Polish 3000", "\U0001F916", true, item("scooter")},
                      {"Buster the Guard", "\U0001F482", false, item("fox")},
                      {"Farmer Fizz", "\U0001F9D1\u200D\U0001F33E", true, item("gloves")}},
                     {"The mystery helper was NOT wearing a hat.",
                      "The mystery helper was not holding the socks.",
                      "The mystery helper was not holding the telescope."},
                     3,
                     {{2, 0}, {4, 0}, {0, 1}, {1, 2}}}));

    const auto maze = PuzzleData::generate(PuzzleKind::maze, 1, 7, "");
    // One flag for each cell of the 4 × 4 grid, row by row, true where the way to the right is
    // open; `down` does the same for the way below. The last column here and the last row there
    // are 0, as no way leads off the grid. The route from cell 0 to 15 runs 0, 4, 5, 9, 13, 14,
    // 10, 11, 15.
    const std::vector<bool> right = {0, 1, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0};
    const std::vector<bool> down = {1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    EXPECT_EQ(std::get<MazePuzzle>(maze.record), (MazePuzzle{4, right, down, 0, 15}));

    const auto sequence = PuzzleData::generate(PuzzleKind::sequence, 5, 11, "pattern");
    // The unit is crown, bus, saxophone, bus. Twelve elements are three full units, and 12 % 4 = 0
    // makes the crown come next. The bus appears twice in the unit, so the period is 4 although
    // there are three different pictures.
    const std::string crown = "\U0001F451", bus = "\U0001F68C", sax = "\U0001F3B7";
    EXPECT_EQ(std::get<SequencePuzzle>(sequence.record),
              (SequencePuzzle{{crown, bus, sax, bus, crown, bus, sax, bus, crown, bus, sax, bus},
                              {crown, "\U0001F514", bus, sax},
                              crown,
                              4,
                              "The pattern repeats every 4 pictures."}));

    const auto counting = PuzzleData::generate(PuzzleKind::counting, 1, 5, "count");
    // Puppies stand at places 0, 3, 5 and 6, hence the answer 4, which must also be among the
    // choices.
    const PuzzleItem puppy = item("puppy"), glasses = item("glasses"), grapes = item("grapes");
    EXPECT_EQ(std::get<CountingPuzzle>(counting.record),
              (CountingPuzzle{"How many puppy pictures can you count?",
                              {puppy, glasses, glasses, puppy, grapes, puppy, puppy},
                              puppy,
                              {5, 3, 4},
                              4,
                              "Touch each puppy with your finger as you count."}));

    // Fifteen pictures in 5 columns make three rows. The closing pair are places in that list: 6
    // is the kitten and 0 the comet.
    const auto hidden = PuzzleData::generate(PuzzleKind::hiddenObject, 1, 3, "hidden");
    EXPECT_EQ(std::get<HiddenObjectPuzzle>(hidden.record),
              (HiddenObjectPuzzle{
                  5,
                  items({"comet", "banana", "bus", "sun", "gloves", "moon", "kitten", "scarf",
                         "dolphin", "turtle", "grapes", "whale", "squid", "saxophone", "planet"}),
                  {6, 0}}));
}

}  // namespace
}  // namespace snoopwick
