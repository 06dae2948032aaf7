# What the end-to-end tests of the puzzle screen share: playing a puzzle of the authors' preview
# with the keyboard alone, from its start to the collected clue. The solving is the test's own:
# `play` calls `solve_<kind>`, which reads the answers from the puzzle record that the automation
# snapshot carries. Sourced after lib.sh.
seed=7

# The keys to press to get from the focused item to the item with this key, among the items that
# Tab stops at, in the order Tab visits them (the innermost focused one counts). Where the focus is on no such item (it may be on an
# item that was just hidden), one Tab: where it goes from there shows in the next snapshot.
keys_towards() {
    snapshot --arg key "$1" '
        [.items[] | select(.tabStop and .enabled)] as $stops
        | ($stops | map(.key) | index($key)) as $to
        | ($stops | map(.focused) | rindex(true)) as $from
        | if $to == null then ""
          elif $from == null then "Tab"
          elif $to >= $from then [range(0; $to - $from) | "Tab"] | join(" ")
          else [range(0; $from - $to) | "shift+Tab"] | join(" ") end'
}

# The focused item's key ("none" when none is shown), once two snapshots in a row agree on it: a
# snapshot written between two of several Tabs shows a focus on its way. Items inside a focus
# scope (a grid's cards) have the focus together with the scope and come after it.
focus_serial=""
focus_seen=""
focused_key=""
focus_holds() {
    local serial key
    read -r serial key < <(snapshot '"\(.serial) \(last(.items[] | select(.focused) | .key) // "none")"')
    [ -n "$serial" ] && [ "$serial" != "$focus_serial" ] || return 1
    focus_serial=$serial
    [ "$key" = "$focus_seen" ] && focused_key=$key && return 0
    focus_seen=$key
    return 1
}

wait_for_focus_to_hold() {
    focus_serial=""
    focus_seen=""
    poll focus_holds || fail "the keyboard focus never stood still"
}

focus_moved_from() {
    focus_serial=""
    [ "$(snapshot 'last(.items[] | select(.focused) | .key) // "none"')" != "$1" ]
}

# Moves the keyboard focus to the item with this key with Tab or shift+Tab.
focus_on() {
    local key=$1 moves
    wait_for "$key"
    wait_for_pages
    for _ in $(seq 1 10); do
        wait_for_focus_to_hold
        [ "$focused_key" != "$key" ] || return 0
        moves=$(keys_towards "$key")
        # shellcheck disable=SC2086
        [ -z "$moves" ] || xdotool key --delay 40 $moves
        # Tab always moves the focus somewhere else; a short wait for the game to take the keys.
        wait_seconds=5 poll focus_moved_from "$focused_key" || true
    done
    fail "$key never got the keyboard focus: it is on $focused_key"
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

