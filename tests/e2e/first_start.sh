#!/usr/bin/env bash
# The game's first start, end to end, in a real window: the welcome screen comes first, and the
# plug-ins are loaded once it is drawn; typing a nickname and pressing the start button brings the
# case board, which greets the detective by the stored nickname; the next start goes straight to
# the board. Keeps screenshots of what it saw.
#
#   first_start.sh <snoopwick program> <screenshot folder>
source "$(dirname "$0")/lib.sh"
rm -f "$shots"/first-start-*.png

# Waits until the window shows the welcome screen or the case board (by the keys of their
# items), then saves a screenshot of it.
expect_screen() {
    case $1 in
        welcome) wait_for nickname; wait_for board-title gone ;;
        board) wait_for board-title; wait_for nickname gone ;;
    esac
    wait_for_pictures
    screenshot "$2"
}

# The plug-ins (sound, speech, the browser) that the program loads once its first frame is drawn.
plugins_loaded() {
    [ "$(grep -oE 'libsnoopwick_(audio_playback|text_to_speech|open_in_browser)\.so' \
        "/proc/$game/maps" | sort -u | wc -l)" = 3 ]
}

start_game
size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$size" = 1280x800 ] || fail "the window is $size, not 1280x800"
expect_screen welcome first-start-1-welcome.png
poll plugins_loaded || fail "the plug-ins were not loaded after the first frame"
! grep -q 'could not be loaded' "$home/game.log" || fail "a plug-in could not be loaded"

click_item nickname
wait_for_keyboard
wait_for_focus nickname
xdotool type --delay 40 "sam lee"
wait_for_text nickname "Sam Lee"  # capitals as the child types
xdotool key Tab
wait_for_focus welcome-start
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
