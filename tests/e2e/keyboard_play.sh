# Playing with the keyboard alone, for the end-to-end tests (sourced after lib.sh): moving the
# focus with Tab to an item and pressing Space on it, and solving the shown puzzle from the puzzle
# record that the automation snapshot carries (`solve_<kind>`).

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
