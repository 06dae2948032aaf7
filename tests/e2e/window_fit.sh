#!/usr/bin/env bash
# Every screen of a child's path fits a laptop's window without scrolling: at 1366 × 700 (a
# maximised window on a 1366 × 768 screen) and at 1024 × 640 (a small laptop), one run of The
# Runaway Toy Boats at each size, at the super sleuth level (its four puzzles at difficulty 5),
# from the welcome through the board, the briefing, the search, the puzzles, the evidence board
# and the reveal with the pack's badge, back to the board. On arrival at each screen, before any
# key that could scroll it, the screen's main items lie wholly inside the window in the automation
# snapshot. The six other puzzle kinds are checked at difficulty 5 in the authors' preview, at
# both sizes in one start. Keeps a screenshot of every screen at both sizes
# (`fit-<width>x<height>-<screen>.png`) and prints what fitted.
#
#   window_fit.sh <snoopwick program> <screenshot folder>
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/puzzle_play.sh"
source "$(dirname "$0")/puzzle_solvers.sh"
rm -f "$shots"/fit-*.png

pack=$(dirname "$0")/../../assets/content/quillmoor
case_id=runaway-toy-boats
case_file=$(grep -l "\"caseId\": *\"$case_id\"" "$pack"/cases/*.json | head -1)
sizes=("1366 700" "1024 640")
width=0
height=0
# Where the page starts: under the top bar (72 high) on every screen but the welcome. A page
# scrolled under the top bar hides what is there.
top=72
fitted=()

# What of these keys (a trailing * stands for every key that starts so, of which one at least
# must be shown) is not shown wholly inside the window, below the top bar; empty when everything
# is.
outside_window() {
    snapshot --argjson w "$width" --argjson h "$height" --argjson top "$top" --arg keys "$*" '
        ($keys | split(" ")) as $wanted
        | def matches($k): . == $k or (endswith("*") and (. as $p | $k | startswith($p[:-1])));
          def wanted($k): $wanted | any(matches($k));
        [.items[] | select(.key as $k | wanted($k))] as $items
        | ($items
           | map(select(.x < -0.5 or .y < $top - 0.5 or .x + .width > $w + 0.5 or .y + .height > $h + 0.5)
                 | "\(.key) at \(.x | floor),\(.y | floor) size \(.width | floor)x\(.height | floor)"))
          + ($wanted | map(select(. as $p | $items | any(.key as $k | $p | matches($k)) | not)
                           | "\(.) is not shown"))
        | join("; ")'
}

all_inside() {
    [ -z "$(outside_window "$@")" ]
}

window_is() {
    [ "$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd x)" = "$1x$2" ]
}

resize_to() {
    width=$1
    height=$2
    resize_window "$width" "$height"
    poll window_is "$width" "$height" || fail "the window did not become $width × $height"
}

# The first shown key that this one (a trailing * as above) stands for.
first_key() {
    snapshot --arg p "$1" 'first(.items[] | select(.key == $p or ($p | endswith("*")) and
        (.key | startswith($p[:-1]))) | .key) // ""'
}

has_key() {
    [ -n "$(first_key "$1")" ]
}

# Checks, once the screen has settled, that its main items (the keys given) are wholly inside the
# window, and keeps its screenshot.
settled_fit() {
    local screen=$1
    shift
    wait_for_pages
    poll has_key "$1" || fail "$screen: $1 is not shown"
    wait_settled "$(first_key "$1")"
    wait_for_pictures
    poll all_inside "$@" || fail "$screen at $width × $height: $(outside_window "$@")"
    screenshot "fit-${width}x${height}-$screen.png"
    fitted+=("$screen at $width × $height")
}

step_done() {
    [[ "$(item_field "step-$1" text)" == *", done" ]]
}

pinned() {
    [[ "$(item_field "clue-card-$1" name)" == *", pinned" ]]
}

# The cards of the board's first row: those level with the first card.
first_row_cards() {
    snapshot '[.items[] | select(.key | startswith("case-card-"))] | (map(.y) | min) as $top
        | map(select(.y == $top) | .key) | join(" ")'
}

# One run of the case at this size, for a detective new to the game who has solved every other
# case of the pack (the reveal then shows the pack's badge too).
play_at() {
    local clues puzzles others progress settings_json spot step card
    clues=$(jq '.clues | length' "$case_file")
    puzzles=$(jq '.puzzles | length' "$case_file")
    others=$(jq -s --arg id "$case_id" -c \
        'map(select(.caseId != $id) | {(.caseId): {bestStars: 1, timesSolved: 1}}) | add' \
        "$pack"/cases/*.json)
    progress=$(jq -nc --argjson cases "$others" '{schema: 2, cases: $cases}')
    settings_json='{"captions":false,"level":"superSleuth"}'
    rm -rf "$home/.config" "$home/.local"
    mkdir -p "$(dirname "$settings")"
    printf '[General]\nprogress_v1="%s"\nsettings_v1="%s"\n' "${progress//\"/\\\"}" \
        "${settings_json//\"/\\\"}" >"$settings"

    start_game
    xdotool windowfocus "$window" 2>/dev/null || true
    wait_for_keyboard
    resize_to "$1" "$2"
    wait_for welcome-start
    top=0 settled_fit welcome nickname welcome-start
    press welcome-start

    wait_for "case-card-$case_id"
    # shellcheck disable=SC2046
    settled_fit board board-heading $(first_row_cards)
    press "case-card-$case_id"

    wait_for briefing-start
    settled_fit briefing briefing-scene briefing-text briefing-start
    press briefing-start

    wait_for hotspot-1
    settled_fit investigation investigation-scene 'hotspot-*' step-1
    for spot in $(seq 1 "$(count_shown hotspot-)"); do
        press "hotspot-$spot"
    done
    poll step_done 1 || fail "the scene was not searched"

    for step in $(seq 2 $((puzzles + 1))); do
        press "step-$step-button"
        wait_for puzzle-hint
        kind=$(snapshot '.puzzle.kind')
        [ "$(snapshot '.puzzle.difficulty')" = 5 ] || fail "$kind is not dealt at difficulty 5"
        settled_fit "puzzle-$kind" 'puzzle-*'
        "solve_$kind"
        wait_for puzzle-collect
        settled_fit "puzzle-$kind-solved" puzzle-collect
        press puzzle-collect
        poll step_done "$step" || fail "step $step is not done"
        settled_fit "investigation-after-$kind" investigation-scene "step-$((step + 1))"
    done

    press "step-$((puzzles + 2))-button"
    wait_for clue-card-1
    settled_fit evidence-board 'clue-card-*'
    for card in $(seq 1 "$clues"); do
        press "clue-card-$card"
        poll pinned "$card" || fail "clue card $card was not pinned"
    done
    wait_for answer-1
    settled_fit evidence-board-answers 'clue-card-*' solve-question 'answer-*'
    local right
    right=$(snapshot --arg text "👉 $(jq -r .solution.answer "$case_file")" \
        'first(.items[] | select(.key | test("^answer-[0-9]+$")) | select(.text == $text) | .key)')
    press "$right"

    wait_for reveal-badge
    settled_fit reveal reveal-headline reveal-stars reveal-back
    focus_on reveal-back
    xdotool key space
    wait_for "case-card-$case_id"
    stop_game
}

# The puzzle kinds that the case does not deal, at difficulty 5 in the authors' preview.
preview_fits() {
    local kind=$1 type=$2 size
    start_game --preview-puzzle "$type" --difficulty 5 --seed "$seed"
    for size in "${sizes[@]}"; do
        # shellcheck disable=SC2086
        resize_to $size
        wait_for puzzle-hint
        [ "$(snapshot '.puzzle.kind')" = "$kind" ] || fail "$type did not deal a $kind puzzle"
        settled_fit "puzzle-$kind" 'puzzle-*'
    done
    stop_game
}

for size in "${sizes[@]}"; do
    # shellcheck disable=SC2086
    play_at $size
done
preview_fits memory Memory_Cards
preview_fits sequence Number_Sequence
preview_fits hiddenObject Hidden_Objects
preview_fits word Word_Scramble
preview_fits logic Suspect_Logic
preview_fits matching Footprint_Match
printf 'fits: %s\n' "${fitted[@]}"
echo "screenshots in $shots"
