#!/usr/bin/env bash
# The game's first start, end to end, in a real window: the welcome screen comes first; typing a
# nickname and pressing the start button brings the case board; the next start goes straight to
# the board. Runs the real program under an Xvfb of its own with a fresh home folder and keeps
# screenshots of what it saw.
#
#   first_start.sh <snoopwick program> <screenshot folder>
set -euo pipefail
program=$1
shots=$2

if [ -z "${SNOOPWICK_E2E_DISPLAY_READY:-}" ]; then
    export SNOOPWICK_E2E_DISPLAY_READY=1
    exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$@"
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
mkdir -p "$shots"
rm -f "$shots"/*.png

fail() {
    echo "FAILED: $*" >&2
    [ -f "$home/game.log" ] && sed 's/^/  game: /' "$home/game.log" >&2
    exit 1
}

navy=1B2A6B
page=FFF8E7

start_game() {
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

# The colour of one pixel of the window, as RRGGBB.
pixel_at() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# Waits until the window shows the welcome screen (navy all over) or the case board (the page
# background below a navy top bar), then saves a screenshot of it.
expect_screen() {
    local screen=$1 shot=$2 left top
    for _ in $(seq 1 100); do
        import -window "$window" "$shots/$shot"
        left=$(pixel_at "$shots/$shot" 20 400)
        top=$(pixel_at "$shots/$shot" 20 20)
        case $screen in
            welcome) [ "$left" = $navy ] && [ "$top" = $navy ] && return 0 ;;
            board) [ "$left" = $page ] && [ "$top" = $navy ] && return 0 ;;
        esac
        sleep 0.1
    done
    fail "expected the $screen screen; the window shows $left at the side, $top at the top"
}

settings="$home/.config/Brambleworks/Snoopwick.conf"

start_game
size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$size" = 1280x800 ] || fail "the window is $size, not 1280x800"
expect_screen welcome 1-welcome.png

# No window manager runs here to give the new window the keyboard: click into the nickname
# field (where it is at 1280 x 800), as a child would, and wait until the window has the keyboard.
xdotool mousemove --window "$window" 640 534 click 1
for _ in $(seq 1 50); do
    [ "$(xdotool getwindowfocus)" = "$window" ] && break
    sleep 0.1
done
sleep 0.3
xdotool type --delay 40 "sam lee"
xdotool key Tab
sleep 0.3
import -window "$window" "$shots/2-nickname-typed-button-focused.png"
xdotool key space
expect_screen board 3-board.png
grep -q '^onboarded=true' "$settings" || fail "the onboarded flag was not stored"
stop_game

start_game
expect_screen board 4-second-start-board.png
stop_game
echo "screenshots in $shots"
