#!/usr/bin/env bash
# A whole built-in case, end to end and with the keyboard alone, for a detective who has solved
# every other case of the pack: from its card on the board through the briefing, the search of
# the scene (every spot, the sparkle too), its two puzzles (solved from the puzzle record of the
# automation snapshot), the evidence board and the right answer, to the reveal with three stars
# and the pack's badge, and back to the board, which still shows the stars after a restart.
# Keeps screenshots of each screen (`case-*.png`; the investigation 1280 and 800 wide).
#
#   case_play.sh <snoopwick program> <screenshot folder>
# Not yet part of make test: under load a press is sometimes lost (the answers do not appear).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/puzzle_play.sh"
source "$(dirname "$0")/puzzle_solvers.sh"
rm -f "$shots"/case-*.png

pack=$(dirname "$0")/../../assets/content/quillmoor
case_file=$pack/cases/case_004.json
case_id=$(jq -r .caseId "$case_file")
answer=$(jq -r .solution.answer "$case_file")
clues=$(jq '.clues | length' "$case_file")
puzzles=$(jq '.puzzles | length' "$case_file")

# Every other case of the pack solved once with one star: this solve completes the pack.
others=$(jq -s --arg id "$case_id" -c \
    'map(select(.caseId != $id) | {(.caseId): {bestStars: 1, timesSolved: 1}}) | add' \
    "$pack"/cases/*.json)
progress=$(jq -nc --argjson cases "$others" '{schema: 2, nickname: "Robin", cases: $cases}')
mkdir -p "$(dirname "$settings")"
printf '[General]\nonboarded=true\nprogress_v1="%s"\n' "${progress//\"/\\\"}" >"$settings"

start_game
xdotool windowfocus "$window" 2>/dev/null || true
wait_for_keyboard
resize_window 1280 800
wait_for_text board-stats "⭐ 9   🗂️ 9 solved"

press "case-card-$case_id"
wait_for briefing-start
wait_for_pictures
wait_settled briefing-start
screenshot case-briefing.png
press briefing-start

# The scene: every spot, the sparkle among them.
wait_for hotspot-1
wait_for_text notebook-clues "Clues found (0 of $clues)"
for spot in $(seq 1 "$(count_shown hotspot-)"); do
    press "hotspot-$spot"
done
wait_for notebook-bonus
wait_for_text step-1 "Step 1, Search the scene, done"
wait_for_pictures
wait_settled step-2-button
screenshot case-investigation-1280.png
resize_window 800 800
wait_settled step-2-button
screenshot case-investigation-800.png
resize_window 1280 800

# The puzzles, one after the other; back on the investigation, the step is done.
step_done() {
    [[ "$(item_field "step-$1" text)" == *", done" ]]
}
for step in $(seq 2 $((puzzles + 1))); do
    press "step-$step-button"
    wait_for puzzle-hint
    kind=$(snapshot '.puzzle.kind')
    [ "$step" != 2 ] || { wait_settled puzzle-hint; screenshot "case-puzzle-$kind.png"; }
    "solve_$kind"
    press puzzle-collect
    poll step_done "$step" || fail "step $step is not done: $(item_field "step-$step" text)"
done
wait_for_text notebook-clues "Clues found ($clues of $clues)"

press "step-$((puzzles + 2))-button"
wait_for clue-card-1
for card in $(seq 1 "$clues"); do
    press "clue-card-$card"
done
wait_for answer-1
right=$(snapshot --arg text "👉 $answer" \
    'first(.items[] | select(.key | startswith("answer-")) | select(.text == $text) | .key)')
[ -n "$right" ] || fail "no answer reads \"$answer\""
wait_settled "$right"
screenshot case-evidence-board.png
press "$right"

wait_for_text reveal-stars "3 of 3 stars"
wait_for reveal-badge
wait_for_text reveal-badge "Every Mysteries of Quillmoor case solved!
You earned the Quillmoor Detective!"
# The answers took the keyboard focus with them as they went: Tab on until the way back has it.
for _ in $(seq 1 8); do
    field_is reveal-back focused true && break
    xdotool key Tab
    wait_seconds=2 poll field_is reveal-back focused true || true
done
field_is reveal-back focused true || fail "reveal-back never got the keyboard focus"
wait_for_pictures
wait_settled reveal-back
screenshot case-reveal.png
xdotool key space

wait_for_text board-stats "⭐ 12   🗂️ 10 solved"
wait_for_text pack-solved-quillmoor "10 / 10 solved"
stop_game

start_game
wait_for_text board-stats "⭐ 12   🗂️ 10 solved"
echo "screenshots in $shots"
