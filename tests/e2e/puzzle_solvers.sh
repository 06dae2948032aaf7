# Solving the word, logic, matching, sorting and counting puzzles with the keyboard alone from
# the puzzle record that the automation snapshot carries (`solve_<kind>`). Sourced after
# puzzle_play.sh, by the puzzle test and by the case test.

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
