#!/usr/bin/env bash
# The Windows program under Wine in a virtual X display, with the stand-in engine: the window is
# hidden until the first frame and shown by it, its outer size is 1280 x 800 scaled by the
# monitor's DPI, shrunk to the screen's work area on a 1366 x 768 screen, the plug-ins are loaded
# and registered in order once the first frame is drawn, closing the window ends the program with
# exit code 0, and a view that cannot be created ends it with exit code 1. A screenshot of the
# window at 150 % goes to the screenshot folder.
#
#   run_host_test.sh <snoopwick.exe or empty> <wine prefix folder> <screenshot folder>
# Exits with 77 (skipped) when MinGW, Wine or Xvfb is not installed.
set -euo pipefail
program=$1
prefix=$2
shots=$3

skip() {
    echo "SKIPPED: $* (scripts/install-deps installs it)"
    exit 77
}
[ -n "$program" ] || skip "MinGW (x86_64-w64-mingw32-g++-posix) is not installed, so the Windows program was not built"
wine=$(command -v wine64 || command -v wine || true)
[ -z "$wine" ] && [ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64
[ -n "$wine" ] || skip "Wine (wine64) is not installed"
command -v Xvfb >/dev/null || skip "Xvfb is not installed"

if [ -z "${SNOOPWICK_WINE_DISPLAY_READY:-}" ]; then
    export SNOOPWICK_WINE_DISPLAY_READY=1
    # Large enough for the window at 150 %: Windows keeps windows within the screen's size.
    exec "$(dirname "$0")/../../scripts/with-xvfb" 2560x1600 bash "$0" "$@"
fi

# The prefix stays in the build folder: only its first use pays for creating it.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine reads the arguments in the locale's encoding.
export LC_ALL=C.UTF-8
mkdir -p "$prefix" "$shots"
work=$(mktemp -d)
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver64")
# Wine's server outlives the program by a few seconds: wait for it, so nothing is left running.
trap 'timeout 30 "$wineserver" -w 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The DPI of the display, and a title bar drawn by Wine itself: no window manager runs here.
set_dpi() {
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\n"Managed"="N"\n' \
        "$1" >"$work/display.reg"
    timeout 120 "$wine" regedit /S "Z:$work/display.reg" >/dev/null 2>&1 ||
        fail "could not set the DPI in Wine's registry"
}

# Runs the program with a log and checks its exit code and log against the expected ones.
#   run_case <name> <expected exit code> <expected log> <arguments...>
run_case() {
    local name=$1 expected_code=$2 expected_log=$3 code=0
    shift 3
    local log="$work/$name.log"
    timeout 60 "$wine" "$program" "--log=Z:$log" "$@" || code=$?
    if [ "$code" != "$expected_code" ] || ! diff -u <(echo "$expected_log") "$log" >"$work/diff"; then
        cat "$work/diff" >&2 || true
        fail "$name: exit code $code (expected $expected_code)"
    fi
    echo "passed: $name"
}

# "Zoë 🔍" in UTF-8: an accent and an emoji, which Windows hands over as a surrogate pair.
argument_hex=5a6fc3ab20f09f948d

expected_run() {
    cat <<LOG
argument $argument_hex
engine created
view created
redraw requested, window hidden
first frame drawn, window hidden
registrar for audio_playback
registrar for text_to_speech
registrar for open_in_browser
published by plug-ins: audio_playback text_to_speech open_in_browser
after the first-frame callback, window shown
outer $1 at $2
view fills the client area
closing the window
view destroyed
engine shut down
LOG
}

set_dpi 96
run_case at_100_percent 0 "$(expected_run 1280x800 10,10)" "Zoë 🔍"

# On a laptop's 1366 x 768 screen (one of its own, without a taskbar here) the window keeps its
# origin and ends at the screen's bottom edge. Wine's server keeps the screen that it started on:
# it is left to end first, and starts again on the small screen.
timeout 30 "$wineserver" -w 2>/dev/null || true
small_log="$work/on_1366_by_768.log"
code=0
"$(dirname "$0")/../../scripts/with-xvfb" 1366x768 \
    timeout 60 "$wine" "$program" "--log=Z:$small_log" "Zoë 🔍" || code=$?
timeout 30 "$wineserver" -w 2>/dev/null || true
[ "$code" = 0 ] || fail "on_1366_by_768: exit code $code (expected 0)"
grep -qx 'outer 1280x758 at 10,10' "$small_log" ||
    fail "on_1366_by_768: the window opened as $(grep '^outer' "$small_log" || echo nothing), not 1280x758 at 10,10"
echo "passed: on_1366_by_768"

set_dpi 144
# The screenshot is taken while the window is up: it closes itself 1.5 s after the first frame.
(
    for _ in $(seq 1 100); do
        # Shown by the program and mapped by Wine's X driver: its first frame is on the screen.
        if grep -q '^after the first-frame callback' "$work/at_150_percent.log" 2>/dev/null &&
            xdotool search --onlyvisible --name '^Snoopwick$' >/dev/null 2>&1; then
            import -window root -crop 2000x1260+0+0 "$shots/windows-host-150-percent.png"
            exit 0
        fi
        sleep 0.1
    done
) &
shooter=$!
run_case at_150_percent 0 "$(expected_run 1920x1200 15,15)" "Zoë 🔍"
wait "$shooter" || true

run_case view_refused 1 "engine created
view refused
engine shut down" --fail-view
echo "screenshot in $shots"
