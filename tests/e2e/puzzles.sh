#!/usr/bin/env bash
# The puzzle screen through the authors' preview, end to end and with the keyboard alone: each of
# the word, logic, matching, sorting and counting puzzles is solved at difficulty 1 and 5 by
# moving with Tab and pressing Space, reading the answers from the puzzle record that the
# automation snapshot carries. Collecting the clue ends the preview with the hint count; the back
# button and a bad argument end it with their own codes. Keeps a screenshot of every puzzle
# (`puzzle-<kind>-d<difficulty>.png`; the counting one at difficulty 5 after two hints).
#
#   puzzles.sh <snoopwick program> <screenshot folder>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/puzzle_play.sh"
rm -f "$shots"/puzzle-{word,logic,matching,sorting,counting}-*.png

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

for difficulty in 1 5; do
    play word "Word_Scramble" "$difficulty"
    play logic "Suspect_Logic" "$difficulty"
    play matching "Footprint_Match" "$difficulty"
    play sorting "Sort_The_Parade" "$difficulty"
done
play counting "Count_Wheels" 1
play counting "Count_Wheels" 5 2

# The back button: no clue, exit code 3.
start_game --preview-puzzle "Word_Scramble" --difficulty 2 --seed "$seed"
xdotool windowfocus "$window" 2>/dev/null || true
wait_for_keyboard
press top-bar-back
expect_exit 3

# A bad argument: a plain sentence and exit code 2, without a window.
code=0
"$program" --preview-puzzle "Word_Scramble" --difficulty two --seed 1 >"$home/bad.log" 2>&1 || code=$?
[ "$code" = 2 ] || fail "a bad difficulty ended the preview with $code, not 2"
grep -q 'The difficulty "two" is not a whole number.' "$home/bad.log" ||
    fail "a bad difficulty was not explained: $(cat "$home/bad.log")"
echo "screenshots in $shots"
