#!/usr/bin/env bash
# Built-in cases, end to end and with the keyboard alone, each for a detective who has solved
# every other case of the pack: from its card on the board through the briefing, the search of
# the scene (every spot, the sparkle too), its puzzles (solved from the puzzle record of the
# automation snapshot, without a hint), the evidence board, a wrong suspect answered with the clue
# that rules it out, and the right answer, to the reveal with all the case's stars and the pack's
# badge, and back to the board, which still shows the stars after a restart. Keeps screenshots of each screen of the first case played
# (`case-*.png`; the investigation 1280 and 800 wide; the board after a wrong guess).
#
#   case_play.sh <snoopwick program> <screenshot folder> [case id ... | all]
#
# Without a case id it plays The Jingling Shop Bell; "all" plays the ten cases of the pack one
# after the other. It prints the stars each case gave.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/puzzle_play.sh"
source "$(dirname "$0")/puzzle_solvers.sh"
rm -f "$shots"/case-*.png

pack=$(dirname "$0")/../../assets/content/quillmoor
case_ids=("${@:3}")
[ "${#case_ids[@]}" -gt 0 ] || case_ids=(jingling-shop-bell)
[ "${case_ids[*]}" != all ] || mapfile -t case_ids < <(jq -r .caseId "$pack"/cases/*.json)

case_file_of() {
    grep -l "\"caseId\": *\"$1\"" "$pack"/cases/*.json | head -1
}

# Screenshots of the first case only.
screenshots=true
take_screenshot() {
    ! $screenshots || screenshot "$1"
}

searched() {
    [[ "$(item_field "hotspot-$1" text)" == *", searched" ]]
}

step_done() {
    [[ "$(item_field "step-$1" text)" == *", done" ]]
}

pinned() {
    [[ "$(item_field "clue-card-$1" name)" == *", pinned" ]]
}

# The hint quotes the one clue card that is marked to be read again.
marked_clue_quoted() {
    local name clue
    name=$(snapshot 'first(.items[] | select(.key | startswith("clue-card-"))
        | select(.name | endswith(", pinned, read this clue again")) | .name)')
    [ -n "$name" ] || return 1
    clue=${name#Clue: }
    clue=${clue%, pinned, read this clue again}
    [ "$(item_field solve-hint text)" = "Not quite! Read this clue again: “$clue”. Could that be right?" ]
}

# Seeds a fresh progress with every other case of the pack solved once with one star, so that
# this solve completes the pack; plays the case and checks the board, then and after a restart.
play_case() {
    local case_id=$1 case_file started=$SECONDS
    case_file=$(case_file_of "$case_id")
    [ -n "$case_file" ] || fail "no built-in case is called $case_id"
    local answer clues puzzles stars others progress
    answer=$(jq -r .solution.answer "$case_file")
    clues=$(jq '.clues | length' "$case_file")
    puzzles=$(jq '.puzzles | length' "$case_file")
    # No hint and the sparkle found: every star that the case gives, at most three.
    stars=$(jq '[.reward.stars, 3] | min' "$case_file")
    echo "== $case_id: $puzzles puzzles, $clues clues"

    others=$(jq -s --arg id "$case_id" -c \
        'map(select(.caseId != $id) | {(.caseId): {bestStars: 1, timesSolved: 1}}) | add' \
        "$pack"/cases/*.json)
    progress=$(jq -nc --argjson cases "$others" '{schema: 2, nickname: "Robin", cases: $cases}')
    rm -rf "$home/.config" "$home/.local"
    mkdir -p "$(dirname "$settings")"
    printf '[General]\nonboarded=true\nprogress_v1="%s"\n' "${progress//\"/\\\"}" >"$settings"

    start_game
    xdotool windowfocus "$window" 2>/dev/null || true
    wait_for_keyboard
    resize_window 1280 800
    wait_for_text board-stats "⭐ 9   🗂️ 9 solved"

    press "case-card-$case_id"
    wait_for briefing-start
    if $screenshots; then
        wait_for_pictures
        wait_settled briefing-start
        screenshot case-briefing.png
    fi
    press briefing-start

    # The scene: every spot, the sparkle among them.
    wait_for hotspot-1
    wait_for_text notebook-clues "Clues found (0 of $clues)"
    local spot step card
    for spot in $(seq 1 "$(count_shown hotspot-)"); do
        press "hotspot-$spot"
        if [ "$(item_field "hotspot-$spot" text)" = "A tiny sparkle" ]; then
            wait_for notebook-bonus
        else
            poll searched "$spot" || fail "spot $spot was not searched"
        fi
    done
    wait_for_text step-1 "Step 1, Search the scene, done"
    if $screenshots; then
        wait_for_pictures
        wait_settled step-2-button
        screenshot case-investigation-1280.png
        resize_window 800 800
        wait_settled step-2-button
        screenshot case-investigation-800.png
        resize_window 1280 800
    fi

    # The puzzles, one after the other; back on the investigation, the step is done.
    for step in $(seq 2 $((puzzles + 1))); do
        press "step-$step-button"
        wait_for puzzle-hint
        kind=$(snapshot '.puzzle.kind')
        echo "   step $step: $kind at difficulty $(snapshot '.puzzle.difficulty')"
        if $screenshots && [ "$step" = 2 ]; then
            wait_settled puzzle-hint
            screenshot "case-puzzle-$kind.png"
        fi
        "solve_$kind"
        press puzzle-collect
        poll step_done "$step" || fail "step $step is not done: $(item_field "step-$step" text)"
    done
    wait_for_text notebook-clues "Clues found ($clues of $clues)"

    press "step-$((puzzles + 2))-button"
    wait_for clue-card-1
    for card in $(seq 1 "$clues"); do
        press "clue-card-$card"
        poll pinned "$card" || fail "clue card $card was not pinned"
    done
    wait_for answer-1
    local right
    right=$(snapshot --arg text "👉 $answer" \
        'first(.items[] | select(.key | startswith("answer-")) | select(.text == $text) | .key)')
    [ -n "$right" ] || fail "no answer reads \"$answer\""
    if $screenshots; then
        wait_settled "$right"
        screenshot case-evidence-board.png
    fi
    # First a wrong answer, one of the case's suspects: the hint quotes the clue that rules it out,
    # and that clue's card is marked. Wrong guesses cost no star.
    local wrong
    wrong=$(snapshot --arg text "👉 $answer" \
        'first(.items[] | select(.key | startswith("answer-")) | select(.text != $text) | .key)')
    press "$wrong"
    poll marked_clue_quoted || fail "the hint \"$(item_field solve-hint text)\" quotes no marked clue"
    if $screenshots; then
        wait_settled solve-hint
        screenshot case-wrong-guess.png
    fi
    press "$right"

    wait_for_text reveal-stars "$stars of 3 stars"
    wait_for_text reveal-badge "Every Mysteries of Quillmoor case solved!
You earned the Quillmoor Detective!"
    # The answers took the keyboard focus with them as they went: Tab on until the way back has it.
    focus_on reveal-back
    if $screenshots; then
        wait_for_pictures
        wait_settled reveal-back
        screenshot case-reveal.png
    fi
    xdotool key space

    local board="⭐ $((9 + stars))   🗂️ 10 solved"
    wait_for_text board-stats "$board"
    wait_for_text pack-solved-quillmoor "10 / 10 solved"
    stop_game

    start_game
    wait_for_text board-stats "$board"
    stop_game
    screenshots=false
    played+=("$case_id: $stars stars in $((SECONDS - started)) s")
}

played=()
for case_id in "${case_ids[@]}"; do
    play_case "$case_id"
done
printf '%s\n' "${played[@]}"
echo "screenshots in $shots"
