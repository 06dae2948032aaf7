#!/usr/bin/env bash
# The case board, end to end, for a detective with three solved cases: the built-in pack's cases
# in one, two or three columns by the window's width; a favourite that survives a restart; the
# grown-up gate, which refuses a wrong number, locks after three and lets the right number
# through; the collection, where a hat is put on. Keeps screenshots of what it saw.
#
#   case_board.sh <snoopwick program> <screenshot folder>
source "$(dirname "$0")/lib.sh"
rm -f "$shots"/board-*.png "$shots"/gate-*.png

mkdir -p "$(dirname "$settings")"
cat >"$settings" <<'CONF'
[General]
onboarded=true
progress_v1="{\"schema\":2,\"nickname\":\"Robin\",\"cases\":{\"missing-museum-crown\":{\"bestStars\":3,\"timesSolved\":1},\"park-picnic-puzzle\":{\"bestStars\":2,\"timesSolved\":1},\"library-sock-mystery\":{\"bestStars\":1,\"timesSolved\":2}}}"
CONF

start_game
wait_for_text board-title "Detective Robin"
wait_for_text board-stats "⭐ 6   🗂️ 3 solved"
wait_for_text pack-solved-quillmoor "3 / 10 solved"
# Only the rows near the screen are made: nine cards at first, the tenth on the way down.
[ "$(count_shown case-card-)" -ge 9 ] || fail "the board shows $(count_shown case-card-) cases near the screen, not 9"
scroll_to case-card-dinosaur-missing-bone
scroll_to case-card-missing-museum-crown
wait_for board-random

for size in 1280x800:3 700x800:2 480x800:1; do
    width=${size%%x*}; rest=${size#*x}; height=${rest%%:*}; columns=${size##*:}
    resize_window "$width" "$height"
    wait_for_text pack-grid-quillmoor "$columns" columns
    wait_for_pictures
    screenshot "board-$columns-columns.png"
done
resize_window 1280 800
wait_for_text pack-grid-quillmoor 3 columns

heart=favourite-doughnut-mix-up
wait_for_text $heart "Add to favourites"
click_item $heart
wait_for_text $heart "Remove from favourites"
grep -q 'favourites.*doughnut-mix-up' "$settings" || fail "the favourite was not stored"
stop_game

start_game
wait_for_text $heart "Remove from favourites"

# Six stars: the top hat is there to wear, the party hat not yet.
click_item board-collection
wait_for kit-chip-hat_top
wait_for_text kit-chip-hat_top false checked
click_item kit-chip-hat_top
wait_for_text kit-chip-hat_top true checked
wait_for_pictures
screenshot board-collection.png
click_item top-bar-back
wait_for_text board-worn "🎩🔍"

click_item board-parent-area
wait_for_keyboard
wait_for gate-prompt
screenshot gate-1-open.png
# No challenge is ever 0, so a 0 is always wrong.
answer_gate 0
wait_for_text gate-error "That is not right. Please try again."
answer_gate 0
answer_gate 0
wait_for gate-lock-message
case $(item_field gate-lock-message text) in
    "Too many tries. Please wait 30 seconds." | "Too many tries. Please wait 29 seconds.") ;;
    *) fail "the locked gate says \"$(item_field gate-lock-message text)\"" ;;
esac
wait_for_text gate-submit false enabled
screenshot gate-2-locked.png
stop_game

# The lock lives in memory only: a new start may try again.
start_game
click_item board-parent-area
wait_for_keyboard
wait_for gate-prompt
answer_gate "$(words_to_number "$(item_field gate-prompt text)")"
wait_for gate-prompt gone
wait_for parent-level-rookie
stop_game
echo "screenshots in $shots"
