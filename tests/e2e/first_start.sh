#!/usr/bin/env bash
# The game's first start, end to end, in a real window: the welcome screen comes first; typing a
# nickname and pressing the start button brings the case board, which greets the detective by the
# stored nickname; the next start goes straight to the board. Keeps screenshots of what it saw.
#
#   first_start.sh <snoopwick program> <screenshot folder>
source "$(dirname "$0")/lib.sh"
rm -f "$shots"/first-start-*.png

navy=1B2A6B
page=FFF8E7

# Waits until the window shows the welcome screen (navy all over) or the case board (the page
# background below a navy top bar), then saves a screenshot of it.
expect_screen() {
    local screen=$1 shot=$2 left top
    for _ in $(seq 1 100); do
        screenshot "$shot"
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

start_game
size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$size" = 1280x800 ] || fail "the window is $size, not 1280x800"
expect_screen welcome first-start-1-welcome.png

click_item nickname
wait_for_keyboard
sleep 0.3
xdotool type --delay 40 "sam lee"
xdotool key Tab
sleep 0.3
screenshot first-start-2-nickname-typed-button-focused.png
xdotool key space
expect_screen board first-start-3-board.png
wait_for_text board-title "Detective Sam Lee"
grep -q '^onboarded=true' "$settings" || fail "the onboarded flag was not stored"
grep -q 'Sam Lee' "$settings" || fail "the nickname was not stored"
stop_game

start_game
expect_screen board first-start-4-second-start-board.png
wait_for_text board-title "Detective Sam Lee"
stop_game
echo "screenshots in $shots"
