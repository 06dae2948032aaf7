#!/usr/bin/env bash
# The maze, memory, sequence, spot-the-difference and hidden-object puzzles through the authors'
# preview, end to end and with the keyboard alone, at difficulty 1 and 5: the maze by the arrow
# keys along the route worked out from the maze in the automation snapshot, the others by Tab and
# Space. Keeps a screenshot of every puzzle (`puzzle-<kind>-d<difficulty>.png`; the maze at
# difficulty 5 after all three hints, its dots showing).
#
#   puzzle_views.sh <snoopwick program> <screenshot folder>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/puzzle_play.sh"
source "$(dirname "$0")/puzzle_solvers.sh"
rm -f "$shots"/puzzle-{maze,memory,sequence,spotDifference,hiddenObject}-*.png

play maze "Garden_Maze" 1
play maze "Garden_Maze" 5 3
for difficulty in 1 5; do
    play memory "Memory_Cards" "$difficulty"
    play sequence "Number_Sequence" "$difficulty"
    play spotDifference "Spot_The_Difference" "$difficulty"
    play hiddenObject "Hidden_Objects" "$difficulty"
done
echo "screenshots in $shots"
