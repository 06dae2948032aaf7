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
source "$(dirname "$0")/keyboard_play.sh"
rm -f "$shots"/puzzle-*.png
seed=7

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
