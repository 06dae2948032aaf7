/*
 * Generates counting puzzles for every difficulty and many seeds, and works out the right answer
 * again from the row of pictures alone. Difficulties 1 and 2 count among distractors, 3 and 4 add
 * two groups parted by a gap, and 5 takes away. Each form has its own ranges and exact wording,
 * checked in one helper, while the test itself checks the answer buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>

#include "domain/puzzles/counting_puzzle.h"
#include "puzzle_test_helpers.h"

namespace snoopwick {
namespace {

// The row holds optionals and an empty one marks the gap, so the item is wrapped before comparing.
// An empty entry never equals it and is not counted.
std::ptrdiff_t countOf(const CountingPuzzle& puzzle, const PuzzleItem& item) {
    return std::ranges::count(puzzle.pictures, std::optional<PuzzleItem>(item));
}

// What the picture row says, checked against the question, tip and answer it comes with.
void checkPictures(const CountingPuzzle& puzzle, int difficulty) {
    const std::string name(puzzle.target.name);
    const int targets = static_cast<int>(countOf(puzzle, puzzle.target));
    if (difficulty <= 2) {
        EXPECT_EQ(puzzle.answer, targets);
        EXPECT_GE(targets, 3);
        EXPECT_LE(targets, difficulty == 1 ? 6 : 8);
        EXPECT_EQ(std::ranges::count(puzzle.pictures, std::optional<PuzzleItem>()), 0);
        const int distractors = static_cast<int>(puzzle.pictures.size()) - targets;
        EXPECT_GE(distractors, 2);
        // At most 5 distractors at difficulty 1 and 6 at difficulty 2.
        EXPECT_LE(distractors, difficulty + 4);
        // Two other pictures take turns, the first of them one more time when the count is odd.
        std::set<std::string_view> others;
        for (const auto& picture : puzzle.pictures) {
            if (picture->name != name) others.insert(picture->name);
        }
        EXPECT_EQ(others.size(), 2u);
        EXPECT_EQ(puzzle.question, "How many " + name + " pictures can you count?");
        EXPECT_EQ(puzzle.tip, "Touch each " + name + " with your finger as you count.");
    } else if (difficulty <= 4) {
        // The position of the empty entry equals the number of pictures before it.
        const auto gap = std::ranges::find(puzzle.pictures, std::optional<PuzzleItem>()) -
                         puzzle.pictures.begin();
        const int first = static_cast<int>(gap);
        // The rest of the row without the gap itself. With 3 pictures, the gap and 2 pictures, the
        // size is 6 and the gap is at 3, so 6 - 3 - 1 = 2 more and the answer is 5.
        const int more = static_cast<int>(puzzle.pictures.size()) - first - 1;
        EXPECT_EQ(targets, first + more);  // the gap is the only other entry
        EXPECT_GE(first, 2);
        EXPECT_LE(first, difficulty + 3);
        EXPECT_GE(more, 1);
        EXPECT_LE(more, difficulty + 1);
        EXPECT_EQ(puzzle.answer, first + more);
        EXPECT_EQ(puzzle.question, std::to_string(first) + " " + name + " + " +
                                       std::to_string(more) + " more " + name +
                                       ". How many altogether?");
        EXPECT_EQ(puzzle.tip, "Start at " + std::to_string(first) + " and count on " +
                                  std::to_string(more) + " more.");
    } else {
        // The row still shows the pictures that roll away, so its size is the starting number and
        // not the answer.
        const int start = static_cast<int>(puzzle.pictures.size());
        // For 9 pictures and the answer 6, 3 rolled away. The limits below allow 6 - 4 = 2 as the
        // smallest answer.
        const int away = start - puzzle.answer;
        EXPECT_EQ(targets, start);
        EXPECT_GE(start, 6);
        EXPECT_LE(start, 11);
        EXPECT_GE(away, 1);
        EXPECT_LE(away, 4);
        EXPECT_EQ(puzzle.question, "There were " + std::to_string(start) + " " + name +
                                       " pictures. " + std::to_string(away) +
                                       " rolled away! How many are left?");
        EXPECT_EQ(puzzle.tip, "Start at " + std::to_string(start) + " and count back " +
                                  std::to_string(away) + ".");
    }
}

TEST(CountingPuzzle, PicturesQuestionAndAnswerAgreeAndButtonsAreTheNearestNumbers) {
    // Proves that the seeds reach the smallest answer, 2, where the run of buttons begins right at
    // 1. Without it the edge case could go untested unnoticed.
    bool sawSmallestCountBack = false;
    testing::forEveryDifficultyAndSeed([&](int difficulty, SeededRandom& random) {
        const auto puzzle = CountingPuzzle::generate(difficulty, random);
        checkPictures(puzzle, difficulty);

        // The buttons are the answer's nearest whole numbers above zero: a run of consecutive
        // numbers around the answer (2 gives 1, 2, 3, 4; 5 gives 4, 5, 6 or 4, 5, 6, 7).
        const int buttons = difficulty == 1 ? 3 : 4;
        // A sorted copy, because only the set of numbers matters here and not the order of the
        // buttons.
        auto sorted = puzzle.options;
        std::ranges::sort(sorted);
        std::vector<int> expected(buttons);
        // Begins one below the answer: 6 at difficulty 1 gives 5, 6, 7.
        std::iota(expected.begin(), expected.end(), std::max(1, puzzle.answer - 1));
        EXPECT_EQ(sorted, expected);
        if (difficulty == 5 && puzzle.answer == 2) sawSmallestCountBack = true;
    });
    EXPECT_TRUE(sawSmallestCountBack);
}

}  // namespace
}  // namespace snoopwick
