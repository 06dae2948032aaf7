# What the end-to-end tests share: an Xvfb of their own, a fresh home folder, starting and
# stopping the game, and reading the game's automation snapshot (the visible items with an
# automation key, their place and their text) to find what to click and what is shown.
#
# A test sources this with the game program and the screenshot folder as $1 and $2.
set -euo pipefail
program=$1
shots=$2

if [ -z "${SNOOPWICK_E2E_DISPLAY_READY:-}" ]; then
    export SNOOPWICK_E2E_DISPLAY_READY=1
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
mkdir -p "$shots"

fail() {
    echo "FAILED: $*" >&2
    [ -f "$home/game.log" ] && sed 's/^/  game: /' "$home/game.log" >&2
    exit 1
}

start_game() {
    rm -f "$SNOOPWICK_AUTOMATION_SNAPSHOT"
    "$program" >"$home/game.log" 2>&1 &
    game=$!
    window=""
    for _ in $(seq 1 300); do
        window=$(xdotool search --onlyvisible --name '^Snoopwick$' 2>/dev/null | head -1 || true)
        [ -n "$window" ] && return 0
        kill -0 "$game" 2>/dev/null || fail "the game ended before its window appeared"
        sleep 0.1
    done
    fail "no window appeared"
}

stop_game() {
    kill "$game"
    wait "$game" 2>/dev/null || true
    game=""
}

# The colour of one pixel of a screenshot, as RRGGBB.
pixel_at() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# One field (x, y, width, height, enabled, text, columns) of the shown item with this key;
# empty when no such item is shown.
item_field() {
    [ -f "$SNOOPWICK_AUTOMATION_SNAPSHOT" ] || return 0
    jq -r --arg key "$1" --arg field "$2" \
        'first(.items[] | select(.key == $key) | select(has($field)) | .[$field])' \
        "$SNOOPWICK_AUTOMATION_SNAPSHOT" 2>/dev/null || true
}

shown() {
    [ -n "$(item_field "$1" key)" ]
}

# How many shown items have a key that starts with this text.
count_shown() {
    jq --arg prefix "$1" '[.items[] | select(.key | startswith($prefix))] | length' \
        "$SNOOPWICK_AUTOMATION_SNAPSHOT"
}

# Waits until the item with this key is shown (or, with "gone", is no longer shown).
wait_for() {
    local key=$1 state=${2:-shown}
    for _ in $(seq 1 150); do
        if [ "$state" = gone ]; then shown "$key" || return 0; else shown "$key" && return 0; fi
        sleep 0.1
    done
    fail "$key is not $state"
}

# Waits until a field of the item (text unless named) is exactly the expected value.
wait_for_text() {
    local key=$1 expected=$2 field=${3:-text}
    for _ in $(seq 1 150); do
        [ "$(item_field "$key" "$field")" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "$key shows $field \"$(item_field "$key" "$field")\", not \"$expected\""
}

# Waits until the item stands still (a page that slides in has arrived).
wait_settled() {
    local before after
    before=$(item_field "$1" x),$(item_field "$1" y)
    for _ in $(seq 1 50); do
        sleep 0.2
        after=$(item_field "$1" x),$(item_field "$1" y)
        [ "$after" = "$before" ] && return 0
        before=$after
    done
    fail "$1 never stood still"
}

# Clicks the middle of the shown item with this key, once it stands still.
click_item() {
    wait_for "$1"
    wait_settled "$1"
    local centre
    centre=$(jq -r --arg key "$1" \
        'first(.items[] | select(.key == $key)) | "\(.x + .width / 2 | floor) \(.y + .height / 2 | floor)"' \
        "$SNOOPWICK_AUTOMATION_SNAPSHOT")
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $centre click 1
}

# No window manager runs here to give the window the keyboard: after a click into it, wait
# until it has the keyboard.
wait_for_keyboard() {
    for _ in $(seq 1 50); do
        [ "$(xdotool getwindowfocus)" = "$window" ] && return 0
        sleep 0.1
    done
    fail "the window never got the keyboard"
}

resize_window() {
    xdotool windowsize "$window" "$1" "$2"
}

screenshot() {
    import -window "$window" "$shots/$1"
}
