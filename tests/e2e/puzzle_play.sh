# What the end-to-end tests of the puzzle screen share: playing a puzzle of the authors' preview
# with the keyboard alone, from its start to the collected clue. The solving is the test's own:
# `play` calls `solve_<kind>`, which reads the answers from the puzzle record that the automation
# snapshot carries. Sourced after lib.sh.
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

# Moves the keyboard focus to the item with this key with Tab or shift+Tab.
focus_on() {
    local key=$1 tries moves
    wait_for "$key"
    wait_for_pages
    for tries in 1 2 3 4 5; do
        field_is "$key" focused true && break
        moves=$(keys_towards "$key")
        # shellcheck disable=SC2086
        [ -z "$moves" ] || xdotool key --delay 40 $moves
        poll field_is "$key" focused true && break
    done
    field_is "$key" focused true || fail "$key never got the keyboard focus"
}

# Moves the keyboard focus to the item with this key and presses Space.
press() {
    focus_on "$1"
    xdotool key space
}

# Presses Space on one tile after another.
press_tiles() {
    local id
    for id in "$@"; do
        press "puzzle-tile-$id"
    done
}

# Plays one puzzle from start to collected clue: `play <kind> <type text> <difficulty> [hints]`.
play() {
    local kind=$1 type=$2 difficulty=$3 hints=${4:-0} i
    echo "== $kind at difficulty $difficulty"
    local hint_captions=("Hint: First hint. Look for the glowing help on the puzzle."
                         "Bigger hint! Second hint." "Bigger hint! Third hint.")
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

