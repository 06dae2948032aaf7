/*
 * Walks a detective through a hand-drawn 3 × 3 maze and checks the moves, the trail, the spoken
 * position and the hint dots. The maze has a single route, so the cell after a run of steps can be
 * read off the drawing. Moves come in as step offsets or as taps on a cell; a wall between
 * neighbours gives feedback, while a move off the edge or a tap elsewhere gives an empty step.
 * Reaching the goal ends play.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "domain/puzzles/play/maze_play.h"
#include "play_test_helpers.h"

namespace snoopwick {
namespace {

// A 3 × 3 maze that winds like a snake: 0 → 1 → 2, down to 5, back through 4 to 3, down to 6,
// then 7 and the goal 8. Every other neighbour is behind a wall.
//   0 1 2
//   3 4 5
//   6 7 8
MazePuzzle snake() {
    MazePuzzle maze{.size = 3,
                    .openRight = std::vector<bool>(9),
                    .openDown = std::vector<bool>(9),
                    .startCell = 0,
                    .goalCell = 8};
    // openRight[c] opens the way from c to c + 1 and openDown[c] from c to c + 3, so each passage
    // is stored once, at its left or upper cell. That makes 6 + 2 = 8 passages for 9 cells, just
    // enough to join them without a loop.
    for (const int cell : {0, 1, 3, 4, 6, 7}) maze.openRight[cell] = true;
    maze.openDown[2] = maze.openDown[3] = true;
    return maze;
}

using Steps = std::vector<std::pair<int, int>>;
// Offsets are column first, then row, and rows grow downward, so {0, 1} is down.
const std::pair<int, int> kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0};

// Takes all steps and answers the last one's result.
PlayStep walk(MazePlay& play, const Steps& steps) {
    PlayStep last;
    for (const auto& [dx, dy] : steps) last = play.step(dx, dy);
    return last;
}

const PlayStep kBonk = testing::wrongStep("Bonk! A wall is in the way.");

TEST(MazePlay, StepsGoThroughOpenPassagesBothWaysAndStopAtWalls) {
    struct Case {
        const char* what;
        Steps steps;
        PlayStep last;
        int position;
    };
    // At the right border the numbering matters: 2 + 1 is cell 3, the start of the next row, so
    // the position must stay 2.
    const Case cases[] = {
        {"right through an open passage", {kRight}, {}, 1},
        {"and back the same way", {kRight, kLeft}, {}, 0},
        {"down through an open passage", {kRight, kRight, kDown}, {}, 5},
        {"and back up", {kRight, kRight, kDown, kUp}, {}, 2},
        {"left through an open passage", {kRight, kRight, kDown, kLeft}, {}, 4},
        {"into an inner wall", {kDown}, kBonk, 0},
        {"into an inner wall below a passage", {kRight, kDown}, kBonk, 1},
        {"against the top border", {kUp}, {}, 0},
        {"against the left border", {kLeft}, {}, 0},
        {"against the right border, never round to the next row", {kRight, kRight, kRight}, {}, 2},
    };
    for (const auto& [what, steps, last, position] : cases) {
        MazePlay play(snake());
        EXPECT_EQ(walk(play, steps), last) << what;
        EXPECT_EQ(play.position(), position) << what;
    }
}

TEST(MazePlay, ATapMovesOnlyToTheCellRightBesideTheDetective) {
    struct Case {
        const char* what;
        int column, row;
        PlayStep result;
        int position;
    };
    const Case cases[] = {
        {"the open neighbour", 1, 0, {}, 1},
        {"a neighbour behind a wall", 0, 1, kBonk, 0},
        {"two cells away", 2, 0, {}, 0},
        {"a diagonal neighbour", 1, 1, {}, 0},
        {"the detective's own cell", 0, 0, {}, 0},
        {"off the maze", -1, 0, {}, 0},
    };
    for (const auto& [what, column, row, result, position] : cases) {
        MazePlay play(snake());
        EXPECT_EQ(play.tapCell(column, row), result) << what;
        EXPECT_EQ(play.position(), position) << what;
    }
}

TEST(MazePlay, TheGoalSolvesAndTheTrailRemembersEveryCellLeft) {
    MazePlay play(snake());
    EXPECT_EQ(play.spokenLabel(),
              "Maze. You are at row 1, column 1. The clue is at the bottom right.");
    walk(play, {kRight, kRight, kLeft});
    // Cell 2 was left on the way back, so it belongs to the trail too.
    EXPECT_EQ(play.trail(), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(play.spokenLabel(),
              "Maze. You are at row 1, column 2. The clue is at the bottom right.");

    // From cell 1 this runs 2, 5, 4, 3, 6, 7, one short of the goal.
    walk(play, {kRight, kDown, kLeft, kLeft, kDown, kRight});
    EXPECT_EQ(play.position(), 7);
    EXPECT_EQ(play.step(1, 0), testing::solvingStep("You made it to the clue!"));
    EXPECT_TRUE(play.done());
    EXPECT_EQ(play.step(-1, 0), PlayStep{});
    EXPECT_EQ(play.position(), 8);
}

TEST(MazePlay, HintDotsFollowTheRouteTwoCellsPerStepAndStopAtTheGoal) {
    struct Case {
        Steps steps;
        int level;
        std::vector<int> dots;
    };
    // The route from cell 0 is 1, 2, 5, 4, 3, 6, 7, 8, and level n shows its next 2n cells. In the
    // last row the detective stands on 6 with two cells left, so level 3 shows 2 dots, not 6.
    const Case cases[] = {
        {{}, 0, {}},
        {{}, 1, {1, 2}},
        {{}, 2, {1, 2, 5, 4}},
        {{}, 3, {1, 2, 5, 4, 3, 6}},
        {{kRight}, 1, {2, 5}},  // the dots move on with the detective
        {{kRight, kRight, kDown, kLeft, kLeft, kDown}, 3, {7, 8}},  // next to the goal
    };
    for (const auto& [steps, level, dots] : cases) {
        MazePlay play(snake());
        walk(play, steps);
        play.showHintLevel(level);
        EXPECT_EQ(play.hintCells(), dots) << "level " << level << " at " << play.position();
    }
}

}  // namespace
}  // namespace snoopwick
