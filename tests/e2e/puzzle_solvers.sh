# Solving every kind of puzzle with the keyboard alone from the puzzle record that the automation
# snapshot carries (`solve_<kind>`): the maze by the arrow keys along its route, the others by Tab
# and Space. Sourced after puzzle_play.sh, by the two puzzle tests and by the case test.

solve_word() {
    # The first unused letter of the scramble for every letter of the answer.
    press_tiles $(snapshot '.puzzle.puzzle as $p
        | reduce ($p.answer | split("") | .[]) as $c ([];
            . as $used | . + [first(range(0; $p.letters | length) as $i
                | select($p.letters[$i] == $c and ($used | index([$i])) == null) | $i)])
        | map(. + 1) | join(" ")')
}

solve_logic() {
    press "puzzle-suspect-$(snapshot '.puzzle.puzzle.culprit + 1')"
}

solve_matching() {
    local rounds round
    rounds=$(snapshot '.puzzle.puzzle.rounds | length')
    for round in $(seq 0 $((rounds - 1))); do
        wait_for_text puzzle-round "Round $((round + 1)) of $rounds"
        press "puzzle-tile-$(snapshot --argjson r "$round" '.puzzle.puzzle.rounds[$r].answer + 1')"
    done
}

solve_sorting() {
    local count i
    count=$(snapshot '.puzzle.puzzle.items | length')
    for i in $(seq 0 $((count - 1))); do
        press "puzzle-tile-$((i + 1))"
        press "puzzle-basket-$(snapshot --argjson i "$i" '.puzzle.puzzle as $p
            | ($p.groups | index($p.items[$i].group)) + 1')"
        wait_for "puzzle-tile-$((i + 1))" gone
    done
}

solve_counting() {
    press "puzzle-tile-$(snapshot '.puzzle.puzzle as $p | ($p.options | index($p.answer)) + 1')"
}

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
