#!/usr/bin/env bash
# The grown-ups' area, end to end: the gate lets the right number through to the parent area; a
# switch is flipped and stored; a backup is saved to a file and, after a reset, restored from it,
# both through the file dialogs; a pack built with packtool is imported on the packs screen,
# shows on the board and is removed with its progress erased. Keeps screenshots of the parent
# area, the legal screen and each tab of the packs screen.
#
#   grown_ups.sh <snoopwick program> <screenshot folder> <packtool program>
source "$(dirname "$0")/lib.sh"
packtool=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
rm -f "$shots"/parent-*.png "$shots"/legal.png "$shots"/packs-*.png

# A detective with two solved cases of the built-in pack and three stars in a case of the pack
# that the test adds later (progress is kept by case id).
mkdir -p "$(dirname "$settings")" "$home/Documents"
cat >"$settings" <<'CONF'
[General]
onboarded=true
progress_v1="{\"schema\":2,\"nickname\":\"Robin\",\"cases\":{\"missing-museum-crown\":{\"bestStars\":3,\"timesSolved\":1},\"park-picnic-puzzle\":{\"bestStars\":2,\"timesSolved\":1},\"moon-cheese-mystery\":{\"bestStars\":3,\"timesSolved\":1}}}"
CONF
"$packtool" build "$source_dir/tests/fixtures/sample_pack" \
    --key "$source_dir/tools/packtool/dev_key/development_private_key.pem" \
    -o "$home/Documents/space-capers.zip" >/dev/null

# Waits until the game's settings file holds the text.
wait_for_setting() {
    for _ in $(seq 1 100); do
        grep -qF -- "$1" "$settings" && return 0
        sleep 0.1
    done
    fail "the settings do not hold $1"
}

# Waits until the game's settings file no longer holds the text.
wait_for_setting_gone() {
    for _ in $(seq 1 100); do
        grep -qF -- "$1" "$settings" || return 0
        sleep 0.1
    done
    fail "the settings still hold $1"
}

start_game
wait_for_text board-title "Detective Robin"

# The gate, then the parent area.
click_item board-parent-area
wait_for_keyboard
wait_for gate-prompt
answer_gate "$(words_to_number "$(item_field gate-prompt text)")"
wait_for parent-level-rookie
wait_settled parent-level-rookie
stats="Cases solved: 3   •   Stars: 8   •   Collectibles: 0"
wait_for_text parent-stats "$stats"
screenshot parent-area.png

# A switch takes effect at once and is stored.
click_item parent-switch-sounds
wait_for_setting '\"sounds\":false'

# Save a backup with Qt's own file dialog (the native one on Windows): it offers today's name.
today=$(date +%F)
scroll_to parent-save-backup
click_item parent-save-backup
wait_for_text fileNameTextField "snoopwick-backup-$today.json"
accept_file_dialog
backup="$home/Documents/snoopwick-backup-$today.json"
wait_for_text toast-message "Backup saved."
[ -f "$backup" ] || fail "no backup file at $backup"
jq -e '.kind == "snoopwick-backup" and .settings.sounds == false' "$backup" >/dev/null ||
    fail "the backup does not hold the progress and settings"

# Reset, then restore: the figures come back.
scroll_to parent-reset
click_item parent-reset
wait_for_text dialog-title "Reset all progress?"
click_item dialog-confirm
wait_for_text parent-stats "Cases solved: 0   •   Stars: 0   •   Collectibles: 0"
scroll_to parent-restore-backup
click_item parent-restore-backup
choose_in_file_dialog "snoopwick-backup-$today.json"
wait_for_text dialog-title "Restore this backup?"
click_item dialog-confirm
wait_for_text parent-stats "$stats"
wait_for_text toast-message "Backup restored."

# Privacy and terms.
scroll_to parent-legal
click_item parent-legal
wait_for legal-version
wait_settled legal-version
screenshot legal.png
click_item top-bar-back
wait_for parent-legal

# The packs screen: import the pack built above.
scroll_to parent-open-packs
click_item parent-open-packs
wait_for pack-card-quillmoor
wait_settled pack-card-quillmoor
screenshot packs-mine-before.png
click_item packs-tab-add
wait_for packs-import
click_item packs-import
choose_in_file_dialog space-capers.zip
wait_for_text packs-result "Space Capers installed — 3 cases."
screenshot packs-add.png
click_item packs-tab-discover
wait_for listing-1
wait_for listing-installed-1
screenshot packs-discover.png
click_item packs-tab-mine
wait_for pack-card-space-capers
wait_for_text pack-solved-space-capers "1 of 3 solved"
wait_settled pack-card-space-capers
screenshot packs-mine.png

# Back on the board the pack's cases are there, with the star earned earlier; a favourite there.
click_item top-bar-back
wait_for parent-open-packs
click_item top-bar-back
scroll_to pack-solved-space-capers
wait_for_text pack-solved-space-capers "1 / 3 solved"
scroll_to favourite-comet-kite-case
click_item favourite-comet-kite-case
wait_for_text favourite-comet-kite-case "Remove from favourites"
wait_for_setting 'comet-kite-case'

# Back to the packs screen to remove the pack with its progress.
click_item board-parent-area
wait_for_keyboard
wait_for gate-prompt
answer_gate "$(words_to_number "$(item_field gate-prompt text)")"
scroll_to parent-open-packs
click_item parent-open-packs
click_item pack-remove-space-capers
wait_for_text dialog-title "Remove Space Capers?"
click_item dialog-tick
click_item dialog-confirm
wait_for_text dialog-title "Erase pack progress too?"
click_item dialog-confirm
wait_for_text toast-message "Space Capers removed."
wait_for pack-card-space-capers gone
scroll_to install-log-1
wait_for_text install-log-1 "Removed pack space-capers 1.0.0."
wait_for_setting_gone '\"moon-cheese-mystery\":{'
grep -qF 'missing-museum-crown' "$settings" || fail "the other progress went too"
stop_game
echo "screenshots in $shots"
