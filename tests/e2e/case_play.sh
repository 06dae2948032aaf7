#!/usr/bin/env bash
# Built-in cases, end to end and with the keyboard alone, each for a detective who has solved
# every other case of the pack: from its card on the board through the briefing, the search of
# the scene (every spot, the sparkle too), its puzzles (solved from the puzzle record of the
# automation snapshot, without a hint), the evidence board, a wrong suspect answered with the clue
# that rules it out, and the right answer, to the reveal with all the case's stars and the pack's
# badge, and back to the board, which still shows the stars after a restart. Captions are off, as
# for a child who cannot read yet: the texts handed to the speech service (the snapshot's
# `spoken`) show that the investigation's task and each puzzle's task were heard before the child
# acted, and each answer through its speaker button before one was chosen. Keeps screenshots of
# each screen of the first case played (`case-*.png`; the investigation 1280 and 800 wide; the
# board after a wrong guess).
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

# The hint, heard (captions are off), quotes the one clue card that is marked to be read again.
marked_clue_quoted() {
    local name clue
    name=$(snapshot 'first(.items[] | select(.key | startswith("clue-card-"))
        | select(.name | endswith(", pinned, read this clue again")) | .name)')
    [ -n "$name" ] || return 1
    clue=${name#Clue: }
    clue=${clue%, pinned, read this clue again}
    last_spoken_is "Not quite! Read this clue again: “$clue”. Could that be right?"
}

last_spoken_is() {
    [ "$(snapshot '.spoken[-1] // ""')" = "$1" ]
}

# Waits until this text is the last one handed to the speech service.
wait_heard() {
    poll last_spoken_is "$1" || fail "\"$1\" was not heard; the last words were \"$(snapshot '.spoken[-1] // ""')\""
}

# Presses the speaker button with this key and waits until its text is heard; the button is named
# "Hear: {text}" for screen readers.
hear() {
    local text
    text=$(item_field "$1" text)
    [ -n "$text" ] || fail "$1 has nothing to say"
    [ "$(item_field "$1" name)" = "Hear: $text" ] || fail "$1 is called \"$(item_field "$1" name)\""
    press "$1"
    wait_heard "$text"
}

# Seeds a fresh progress with every other case of the pack solved once with one star, so that
# this solve completes the pack; plays the case and checks the board, then and after a restart.
play_case() {
    local case_id=$1 case_file started=$SECONDS
    case_file=$(case_file_of "$case_id")
    [ -n "$case_file" ] || fail "no built-in case is called $case_id"
    local answer clues puzzles stars others progress title location
    answer=$(jq -r .solution.answer "$case_file")
    title=$(jq -r .title "$case_file")
    location=$(jq -r .location "$case_file")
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
    local captions_off='{"captions":false}'
    printf '[General]\nonboarded=true\nprogress_v1="%s"\nsettings_v1="%s"\n' "${progress//\"/\\\"}" \
        "${captions_off//\"/\\\"}" >"$settings"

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

    # The scene: its task is heard once it is shown, after the briefing; then every spot, the
    # sparkle among them.
    wait_for hotspot-1
    wait_for_text notebook-clues "Clues found (0 of $clues)"
    local task="Tap the 🔍 spots to search the $location."
    wait_heard "$task"
    snapshot --arg title "$title. " '.spoken | map(startswith($title)) | index(true) // -1' |
        grep -qv '^-1$' || fail "the briefing was not read before the task"
    hear investigation-hear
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
    hidden investigation-caption || fail "a caption is shown with captions off"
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
        # The case's note for the puzzle and the view's task, heard before the first move.
        task=$(item_field puzzle-hear text)
        [[ "$task" == "$(jq -r ".puzzles[$((step - 2))].goal" "$case_file") "* ]] ||
            fail "the puzzle's task \"$task\" does not start with its note"
        wait_heard "$task"
        [ "$kind" != logic ] || hear puzzle-statements-hear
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
    # Every answer heard through its speaker, which chooses nothing.
    local n
    for n in $(seq 1 "$(snapshot '[.items[] | select(.key | test("^answer-[0-9]+$"))] | length')"); do
        hear "answer-$n-hear"
        [ "👉 $(item_field "answer-$n-hear" text)" = "$(item_field "answer-$n" text)" ] ||
            fail "answer $n's speaker does not say its answer"
        wait_for_text "answer-$n" true enabled
    done
    hidden reveal-stars || fail "a speaker button chose an answer"
    local right
    right=$(snapshot --arg text "👉 $answer" \
        'first(.items[] | select(.key | test("^answer-[0-9]+$")) | select(.text == $text) | .key)')
    [ -n "$right" ] || fail "no answer reads \"$answer\""
    if $screenshots; then
        wait_settled "$right"
        screenshot case-evidence-board.png
    fi
    # First a wrong answer, one of the case's suspects: the hint quotes the clue that rules it out,
    # and that clue's card is marked. Wrong guesses cost no star.
    local wrong
    wrong=$(snapshot --arg text "👉 $answer" \
        'first(.items[] | select(.key | test("^answer-[0-9]+$")) | select(.text != $text) | .key)')
    press "$wrong"
    poll marked_clue_quoted || fail "the hint \"$(snapshot '.spoken[-1] // ""')\" quotes no marked clue"
    if $screenshots; then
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
