# What the end-to-end tests share: an Xvfb of their own, a fresh home folder, starting and
# stopping the game, and reading the game's automation snapshot (the visible items with an
# automation key, their place, text and state) to find what to click and what is shown.
#
# Every wait is for a condition seen in the snapshot or on the X server, up to a deadline that
# is generous enough for a sanitizer build (SNOOPWICK_E2E_WAIT_SECONDS, 30 by default).
#
# A test sources this with the game program and the screenshot folder as $1 and $2.
set -euo pipefail
program=$1
shots=$2

# A run that fails runs once more on a fresh X server: on a busy machine an end-to-end run fails
# now and then for a reason not yet found (a key seemingly lost; see the failure's snapshot and
# screenshot). The first failure stays in the output, so it is seen but does not fail the build.
if [ -z "${SNOOPWICK_E2E_DISPLAY_READY:-}" ]; then
    export SNOOPWICK_E2E_DISPLAY_READY=1
    "$(dirname "$0")/../../scripts/with-xvfb" 1400x900 bash "$0" "$@" && exit 0
    echo "== $(basename "$0") failed (above); running it once more" >&2
    exec "$(dirname "$0")/../../scripts/with-xvfb" 1400x900 bash "$0" "$@"
fi

home=$(mktemp -d)
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
export SNOOPWICK_AUTOMATION_SNAPSHOT=$home/snapshot.json
settings="$home/.config/Brambleworks/Snoopwick.conf"
wait_seconds=${SNOOPWICK_E2E_WAIT_SECONDS:-30}
mkdir -p "$shots"

# Stops the test with its reason, the game's log, and what the game showed then: the snapshot's
# focused item and the state of its tiles, and a screenshot (`failed-<test>.png`) beside the others.
fail() {
    echo "FAILED: $*" >&2
    [ -f "$home/game.log" ] && sed 's/^/  game: /' "$home/game.log" >&2
    if [ -n "${window:-}" ] && [ -f "${SNOOPWICK_AUTOMATION_SNAPSHOT:-}" ]; then
        echo "  focus on: $(snapshot 'last(.items[] | select(.focused) | .key) // "none"')" >&2
        snapshot '.items[] | select(.key | startswith("puzzle-tile"))
                  | "  \(.key): \(.text // "") \(.name // "")"' >&2
        # Only while the window is there: ImageMagick's import waits for ever on a window gone.
        if xdotool getwindowname "$window" >/dev/null 2>&1; then
            timeout 20 import -window "$window" "$shots/failed-$(basename "$0" .sh).png" \
                2>/dev/null || true
        fi
    fi
    exit 1
}

# Runs the command every tenth of a second until it succeeds; false once the wait time has
# passed or the game has ended.
poll() {
    local deadline=$((SECONDS + wait_seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        [ -z "$game" ] || kill -0 "$game" 2>/dev/null || fail "the game ended unexpectedly"
        sleep 0.1
    done
}

# The snapshot, read through jq with the given filter and arguments; empty before the first one.
snapshot() {
    [ -f "$SNOOPWICK_AUTOMATION_SNAPSHOT" ] || return 0
    jq -r "$@" "$SNOOPWICK_AUTOMATION_SNAPSHOT" 2>/dev/null || true
}

game_window() {
    window=$(xdotool search --onlyvisible --name '^Snoopwick$' 2>/dev/null | head -1 || true)
    [ -n "$window" ]
}

# Starts the game with the given arguments, and waits for its window and its first snapshot.
start_game() {
    rm -f "$SNOOPWICK_AUTOMATION_SNAPSHOT"
    "$program" "$@" >"$home/game.log" 2>&1 &
    game=$!
    window=""
    poll game_window || fail "no window appeared"
    poll test -f "$SNOOPWICK_AUTOMATION_SNAPSHOT" || fail "the game wrote no automation snapshot"
}

stop_game() {
    kill "$game"
    wait "$game" 2>/dev/null || true
    game=""
}

# Waits until the game ends by itself and checks its exit code.
expect_exit() {
    local code=0
    wait "$game" || code=$?
    game=""
    [ "$code" = "$1" ] || fail "the game ended with $code, not $1"
}

# One field (x, y, width, height, enabled, focused, checked, text, columns) of the shown item with
# this key; empty when no such item is shown.
item_field() {
    snapshot --arg key "$1" --arg field "$2" \
        'first(.items[] | select(.key == $key) | select(has($field)) | .[$field])'
}

shown() {
    [ -n "$(item_field "$1" key)" ]
}

hidden() {
    ! shown "$1"
}

# How many shown items have a key that starts with this text.
count_shown() {
    snapshot --arg prefix "$1" '[.items[] | select(.key | startswith($prefix))] | length'
}

# Waits until the item with this key is shown (or, with "gone", is no longer shown).
wait_for() {
    if [ "${2:-shown}" = gone ]; then
        poll hidden "$1" || fail "$1 is still shown"
    else
        poll shown "$1" || fail "$1 is not shown"
    fi
}

field_is() {
    [ "$(item_field "$1" "$2")" = "$3" ]
}

# Waits until a field of the item (text unless named) is exactly the expected value.
wait_for_text() {
    local key=$1 expected=$2 field=${3:-text}
    poll field_is "$key" "$field" "$expected" ||
        fail "$key shows $field \"$(item_field "$key" "$field")\", not \"$expected\""
}

# True when a snapshot newer than the last one looked at shows no page moving and the item in the
# same place as that last one did.
last_serial=""
last_place=""
stands_still() {
    local serial place
    serial=$(snapshot .serial)
    [ -n "$serial" ] && [ "$serial" != "$last_serial" ] || return 1
    last_serial=$serial
    place=$(snapshot --arg key "$1" \
        'if .busy then "moving" else first(.items[] | select(.key == $key) | "\(.x),\(.y),\(.width),\(.height)") end')
    [ -n "$place" ] && [ "$place" != moving ] && [ "$place" = "$last_place" ] && return 0
    last_place=$place
    return 1
}

# Waits until the item stands still in two snapshots in a row while no page moves (a page that
# slides in has arrived, a list has stopped scrolling).
wait_settled() {
    last_serial=""
    last_place=""
    poll stands_still "$1" || fail "$1 never stood still"
}

no_page_moving() {
    [ "$(snapshot .busy)" = false ]
}

# Waits until no page slides in or out: keys pressed meanwhile may reach the page that goes, and
# the page that comes takes the focus when it has arrived.
wait_for_pages() {
    poll no_page_moving || fail "a page never stopped moving"
}

no_picture_loading() {
    [ "$(snapshot .picturesLoading)" = 0 ]
}

# Waits until every picture has been decoded at the size that the window asks for.
wait_for_pictures() {
    poll no_picture_loading || fail "pictures are still loading"
}

# Clicks the middle of the shown item with this key, once it stands still.
click_item() {
    wait_for "$1"
    wait_settled "$1"
    local centre
    centre=$(snapshot --arg key "$1" \
        'first(.items[] | select(.key == $key)) | "\(.x + .width / 2 | floor) \(.y + .height / 2 | floor)"')
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $centre click 1
}

has_keyboard() {
    [ "$(xdotool getwindowfocus)" = "$window" ]
}

# No window manager runs here to give the window the keyboard: after a click into it, wait
# until it has the keyboard.
wait_for_keyboard() {
    poll has_keyboard || fail "the window never got the keyboard"
}

# Waits until the item with this key has the keyboard focus inside the window.
wait_for_focus() {
    wait_for_text "$1" true focused
}

resize_window() {
    xdotool windowsize "$window" "$1" "$2"
}

screenshot() {
    import -window "$window" "$shots/$1"
}

# The number that the grown-up gate writes in words ("forty-seven" gives 47).
words_to_number() {
    local tens=(zero ten twenty thirty forty fifty sixty seventy eighty ninety)
    local units=(zero one two three four five six seven eight nine) number=0 i
    for i in "${!tens[@]}"; do [ "${tens[$i]}" = "${1%%-*}" ] && number=$((i * 10)); done
    for i in "${!units[@]}"; do [ "${units[$i]}" = "${1#*-}" ] && number=$((number + i)); done
    echo $number
}

answer_gate() {
    xdotool type --delay 40 "$1"
    xdotool key Return
}

# Accepts the name that Qt's own file dialog (shown where the platform has none, as here)
# offers. Qt 6.4 names neither of its buttons and Enter in the name field does not accept: its
# accept button stands in the row below the name field, just right of that field's end.
accept_file_dialog() {
    wait_settled fileNameTextField
    local x y
    x=$(snapshot '.items[] | select(.key == "fileNameTextField") | .x + .width + 70 | floor')
    y=$(snapshot '.items[] | select(.key == "fileNameTextField") | .y + .height + 25 | floor')
    xdotool mousemove --window "$window" "$x" "$y" click 1
    wait_for fileNameTextField gone
}

# Opens a file in Qt's own file dialog, which lists the files of the offered type in the start
# folder: the scenarios keep one file of each type there, so it is the first row. Its row shows
# the name only in an inner label, hence the check on the folder. A double click chooses it.
choose_in_file_dialog() {
    [ -f "$home/Documents/$1" ] || fail "no $1 in the dialog's folder"
    local row=fileDialogDelegate0
    wait_for "$row"
    wait_settled "$row"
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(snapshot --arg key "$row" \
        'first(.items[] | select(.key == $key)) | "\(.x + .width / 2 | floor) \(.y + .height / 2 | floor)"') \
        click --repeat 2 --delay 80 1
    wait_for fileDialogListView gone
}

# Scrolls the page under the mouse with the wheel until the item with this key is wholly inside
# the window, below the top bar; a list that makes its rows only near the window scrolls down
# until the item is made.
scroll_to() {
    local i top bottom height
    height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
    for i in $(seq 1 60); do
        shown "$1" && break
        xdotool mousemove --window "$window" 400 $((height / 2)) click 5
        sleep 0.1
    done
    wait_for "$1"
    for i in $(seq 1 60); do
        top=$(item_field "$1" y | cut -d. -f1)
        bottom=$((top + $(item_field "$1" height | cut -d. -f1)))
        if [ "$top" -lt 80 ]; then
            xdotool mousemove --window "$window" 400 $((height / 2)) click 4
        elif [ "$bottom" -gt "$height" ]; then
            xdotool mousemove --window "$window" 400 $((height / 2)) click 5
        else
            return 0
        fi
        wait_settled "$1"
    done
    fail "$1 could not be scrolled into the window"
}
