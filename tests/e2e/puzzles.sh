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
rm -f "$shots"/puzzle-*.png
seed=7

# The key of the focused item and of the item to focus, among the items that Tab stops at, in
# the order Tab visits them; then the keys to press to get from one to the other.
keys_towards() {
    snapshot --arg key "$1" '
        [.items[] | select(.tabStop and .enabled)] as $stops
        | ($stops | map(.key) | index($key)) as $to
        | ($stops | map(.focused) | index(true)) as $from
        | if $to == null then ""
          elif $from == null then [range(0; $to + 1) | "Tab"] | join(" ")
          elif $to >= $from then [range(0; $to - $from) | "Tab"] | join(" ")
          else [range(0; $from - $to) | "shift+Tab"] | join(" ") end'
}

# Moves the keyboard focus to the item with this key with Tab or shift+Tab, and presses Space.
press() {
    local key=$1 tries moves
    wait_for "$key"
    for tries in 1 2 3 4 5; do
        field_is "$key" focused true && break
        moves=$(keys_towards "$key")
        # shellcheck disable=SC2086
        [ -z "$moves" ] || xdotool key --delay 40 $moves
        poll field_is "$key" focused true && break
    done
    field_is "$key" focused true || fail "$key never got the keyboard focus"
    xdotool key space
}

# Presses Space on one tile after another.
press_tiles() {
    local id
    for id in "$@"; do
        press "puzzle-tile-$id"
    done
}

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

# Plays one puzzle from start to collected clue: `play <kind> <type text> <difficulty> [hints]`.
play() {
    local kind=$1 type=$2 difficulty=$3 hints=${4:-0} i
    echo "== $kind at difficulty $difficulty"
    local hint_captions=("Hint: First hint. Look for the glowing help on the puzzle."
                         "Bigger hint! Second hint.")
    start_game --preview-puzzle "$type" --difficulty "$difficulty" --seed "$seed"
    xdotool windowfocus "$window" 2>/dev/null || true
    wait_for_keyboard
    wait_for puzzle-hint
    [ "$(snapshot '.puzzle.kind')" = "$kind" ] || fail "$type did not deal a $kind puzzle"
    [ "$(snapshot '.puzzle.difficulty')" = "$difficulty" ] || fail "not dealt at $difficulty"
    for i in $(seq 1 "$hints"); do
        press puzzle-hint
        wait_for_text puzzle-caption "${hint_captions[$((i - 1))]}"
    done
    wait_settled puzzle-hint
    screenshot "puzzle-$kind-d$difficulty.png"
    "solve_$kind"
    wait_for puzzle-collect
    wait_for_text puzzle-caption "Puzzle solved! You earned a clue."
    press puzzle-collect
    expect_exit 0
    grep -qx "hintsUsed=$hints" "$home/game.log" ||
        fail "the preview of $type did not print hintsUsed=$hints: $(cat "$home/game.log")"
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
