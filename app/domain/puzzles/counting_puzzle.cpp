/*
 * Makes a counting puzzle from a difficulty and a random source. Three different items are picked,
 * the difficulty chooses one of three puzzle forms, and that form fills in the pictures, texts and
 * answer. The buttons come last because they are built around the answer. The order of the random
 * draws is part of the result: moving, adding or dropping one gives other puzzles for the same
 * seed.
 */
#include "domain/puzzles/counting_puzzle.h"

#include <array>
#include <string>

#include "domain/puzzles/generator_helpers.h"

namespace snoopwick {
namespace {

constexpr std::array<int, 5> kButtons = {3, 4, 4, 4, 4};

std::string nameText(const PuzzleItem& item) {
    return std::string(item.name);
}

// Mixes the target with two other items. Difficulty 1 shows 3 to 6 targets among 2 to 5 others,
// difficulty 2 shows 3 to 8 among 2 to 6.
void countPictures(CountingPuzzle& puzzle, int difficulty, const PuzzleItem& second,
                   const PuzzleItem& third, SeededRandom& random) {
    const int count = random.nextInt(difficulty == 1 ? 4 : 6) + 3;
    const int distractors = random.nextInt(difficulty + 3) + 2;
    puzzle.pictures.assign(count, puzzle.target);
    // The two other items take turns, so 5 distractors are 3 of the second and 2 of the third.
    for (int i = 0; i < distractors; ++i) puzzle.pictures.emplace_back(i % 2 == 0 ? second : third);
    random.shuffle(puzzle.pictures);
    puzzle.question = "How many " + nameText(puzzle.target) + " pictures can you count?";
    puzzle.tip = "Touch each " + nameText(puzzle.target) + " with your finger as you count.";
    puzzle.answer = count;
}

// Difficulty 3 adds 1 to 4 to a group of 2 to 6, difficulty 4 adds 1 to 5 to a group of 2 to 7.
// The pictures are not shuffled, as the gap must stay between the two groups.
void countOn(CountingPuzzle& puzzle, int difficulty, SeededRandom& random) {
    const int first = random.nextInt(difficulty + 2) + 2;
    const int more = random.nextInt(difficulty + 1) + 1;
    puzzle.pictures.assign(first, puzzle.target);
    puzzle.pictures.emplace_back(std::nullopt);
    puzzle.pictures.insert(puzzle.pictures.end(), more, puzzle.target);
    const std::string name = nameText(puzzle.target);
    puzzle.question = std::to_string(first) + " " + name + " + " + std::to_string(more) + " more " +
                      name + ". How many altogether?";
    puzzle.tip =
        "Start at " + std::to_string(first) + " and count on " + std::to_string(more) + " more.";
    puzzle.answer = first + more;
}

// Starts from 6 to 11 and takes 1 to 4 away, so at least 2 are left. All the starting pictures are
// shown, not just the remaining ones.
void countBack(CountingPuzzle& puzzle, SeededRandom& random) {
    const int start = random.nextInt(6) + 6;
    const int away = random.nextInt(4) + 1;
    puzzle.pictures.assign(start, puzzle.target);
    puzzle.question = "There were " + std::to_string(start) + " " + nameText(puzzle.target) +
                      " pictures. " + std::to_string(away) + " rolled away! How many are left?";
    puzzle.tip =
        "Start at " + std::to_string(start) + " and count back " + std::to_string(away) + ".";
    puzzle.answer = start - away;
}

// The answer and its nearest neighbours above zero, closest first, in random order.
std::vector<int> answerButtons(int answer, int buttons, SeededRandom& random) {
    std::vector<int> options = {answer};
    // Answer 5 with four buttons gives 5, 6, 4 and 7. The last offset fills the row for an answer
    // of 1, where 0 and -1 are skipped: 1, 2, 3, 4.
    for (const int offset : {1, -1, 2, -2, 3}) {
        if (static_cast<int>(options.size()) == buttons) break;
        if (answer + offset > 0) options.push_back(answer + offset);
    }
    random.shuffle(options);
    return options;
}

}  // namespace

CountingPuzzle CountingPuzzle::generate(int difficulty, SeededRandom& random) {
    const int buttons = forDifficulty(kButtons, difficulty);
    // Three are picked for every form, though only countPictures uses the second and third. They
    // are distinct, so a distractor never looks like the target.
    const auto picked = _pick(ItemBank::all(), 3, random);
    CountingPuzzle puzzle;
    puzzle.target = picked[0];
    if (difficulty <= 2) {
        countPictures(puzzle, difficulty, picked[1], picked[2], random);
    } else if (difficulty <= 4) {
        countOn(puzzle, difficulty, random);
    } else {
        countBack(puzzle, random);
    }
    puzzle.options = answerButtons(puzzle.answer, buttons, random);
    return puzzle;
}

}  // namespace snoopwick
