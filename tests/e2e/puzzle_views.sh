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
rm -f "$shots"/puzzle-{maze,memory,sequence,spotDifference,hiddenObject}-*.png

solve_maze() {
    # The maze has one route: a walk that never turns back finds it.
    local route
    route=$(snapshot '.puzzle.puzzle as $m | $m.size as $n
        | def steps($c; $from):
            if $c == $m.goalCell then []
            else first(
                ([$c + 1, "Right", ($c % $n < $n - 1 and $m.openRight[$c])],
                 [$c - 1, "Left", ($c % $n > 0 and $m.openRight[$c - 1])],
                 [$c + $n, "Down", ($c + $n < $n * $n and $m.openDown[$c])],
                 [$c - $n, "Up", ($c >= $n and $m.openDown[$c - $n])])
                | select(.[2] and .[0] != $from)
                | [.[1]] + steps(.[0]; $c)) end;
        steps($m.startCell; -1) | join(" ")')
    # The maze takes the keyboard when shown; after a hint it is a Tab stop away.
    focus_on puzzle-maze
    # shellcheck disable=SC2086
    xdotool key --delay 40 $route
}

solve_memory() {
    # Both cards of every pair, one pair after the other.
    press_tiles $(snapshot '.puzzle.puzzle.cards as $c
        | [range(0; $c | length) as $i | range($i + 1; $c | length) as $j
           | select($c[$i].name == $c[$j].name) | $i + 1, $j + 1] | join(" ")')
}

solve_sequence() {
    press "puzzle-tile-$(snapshot '.puzzle.puzzle as $p | ($p.choices | index($p.answer)) + 1')"
}

solve_spotDifference() {
    press_tiles $(snapshot '.puzzle.puzzle.differences | map(. + 1) | join(" ")')
}

solve_hiddenObject() {
    # Not in the order of the list: any order finds them.
    press_tiles $(snapshot '.puzzle.puzzle.targets | reverse | map(. + 1) | join(" ")')
}

play maze "Garden_Maze" 1
play maze "Garden_Maze" 5 3
for difficulty in 1 5; do
    play memory "Memory_Cards" "$difficulty"
    play sequence "Number_Sequence" "$difficulty"
    play spotDifference "Spot_The_Difference" "$difficulty"
    play hiddenObject "Hidden_Objects" "$difficulty"
done
echo "screenshots in $shots"
