#!/usr/bin/env bash
# Synthesises every sound of the Quillmoor pack with sox and oggenc: the three cues, the town
# ambience and one short sting per case. Rerun it after changing a sound; commit what it writes.
#
#   tools/assets/make_sounds.sh            (needs sox and vorbis-tools)
#
# Everything is built from plain waves, so the output is the same on every run (sox -R fixes the
# noise seed, --serial the Ogg stream number). Cues and stings are 16-bit mono WAV; the long
# ambience is Ogg Vorbis to stay small.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/assets/content/quillmoor/audio"
mkdir -p "$out/cases"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

RATE=44100
# Intermediate parts are kept as floating point, so that full-scale waves never clip before the
# final mix is normalised and written as 16-bit.
FLOAT=(-e floating-point -b 32)

s() { sox -R -q "$@"; }

# note FILE START SECONDS WAVE FREQ [VOLUME]: one note that starts after START seconds of silence
# and dies away like a struck bell or a plucked string. The short rounded fade-in keeps the start
# from clicking. FREQ may be a sweep such as 300-900.
note() {
    local file=$1 start=$2 dur=$3 wave=$4 freq=$5 vol=${6:-1}
    s -r $RATE -c 1 -n "${FLOAT[@]}" "$work/$file.wav" synth "$dur" "$wave" "$freq" \
        fade q 0.006 fade l 0 "$dur" "$dur" vol "$vol" pad "$start" 0
}

# held FILE START SECONDS WAVE FREQ [VOLUME]: a note with a soft attack that keeps its loudness
# (brass, voices, hums).
held() {
    local file=$1 start=$2 dur=$3 wave=$4 freq=$5 vol=${6:-1}
    s -r $RATE -c 1 -n "${FLOAT[@]}" "$work/$file.wav" synth "$dur" "$wave" "$freq" \
        fade q 0.02 "$dur" 0.08 vol "$vol" pad "$start" 0
}

# bell FILE START SECONDS FREQ [VOLUME]: a bell is a sine with a quieter, inharmonic partial.
# synth makes one wave per channel; remix folds the two channels into one at their own loudness.
bell() {
    local file=$1 start=$2 dur=$3 freq=$4 vol=${5:-1}
    local partial
    partial=$(awk "BEGIN { printf \"%.1f\", $freq * 2.76 }")
    s -r $RATE -c 2 -n "${FLOAT[@]}" "$work/$file.wav" synth "$dur" sine "$freq" sine "$partial" \
        remix 1v0.75,2v0.25 fade q 0.005 fade l 0 "$dur" "$dur" vol "$vol" pad "$start" 0
}

# Loudness, as RMS over the whole file (what `sox FILE -n stat` reports), in dB below full scale.
# Every cue and case sting has the same loudness, so none startles and none is lost. The game
# plays cues at volume 0.8 (about -22 dB) and the ambience at 0.25 (about -36 dB): the ambience
# stays about 20 dB under the narration (flite's voice speaks at about -16 dB), the cues a little
# under it.
CUE_RMS_DB=-20
AMBIENCE_RMS_DB=-24
# No peak may reach this (0.89 of full scale), so that nothing clips on the way to the speakers.
PEAK_CEILING_DB=-1

# level INPUT OUTPUT RMS_DB: writes the sound as 16-bit, scaled to that loudness. A sound whose
# peaks would then pass the ceiling is refused: soften its attack or shorten its tail.
level() {
    local input=$1 output=$2 target=$3
    local rms peak gain
    read -r rms peak < <(sox "$input" -n stats 2>&1 |
        awk '/^RMS lev dB/ { rms = $4 } /^Pk lev dB/ { peak = $4 } END { print rms, peak }')
    gain=$(awk "BEGIN { printf \"%.2f\", $target - ($rms) }")
    if awk "BEGIN { exit !($peak + $gain > $PEAK_CEILING_DB) }"; then
        echo "$(basename "$output"): at $target dB its peaks would reach $(awk "BEGIN { print $peak + $gain }") dB" >&2
        exit 1
    fi
    s "$input" -e signed-integer -b 16 "$output" gain "$gain"
}

# mixdown OUTPUT [EFFECT...] -- PARTS...: mixes two or more parts, applies the effects and brings
# the result to the cue loudness.
mixdown() {
    local output=$1
    shift
    local effects=()
    while [ "$1" != "--" ]; do effects+=("$1"); shift; done
    shift
    local parts=()
    for part in "$@"; do parts+=("$work/$part.wav"); done
    s -m "${parts[@]}" "${FLOAT[@]}" "$work/mix.wav" "${effects[@]}"
    level "$work/mix.wav" "$output" $CUE_RMS_DB
}

# --- Cues ---------------------------------------------------------------------------------------

# A clue is found: a bright rising arpeggio of bells, E6 G6 C7.
bell c1 0.00 0.50 1318.5
bell c2 0.07 0.50 1568.0
bell c3 0.14 0.70 2093.0
mixdown "$out/clue_found.wav" reverb 30 50 60 -- c1 c2 c3

# A hint: a soft, quick sparkle that falls gently.
for i in 0 1 2 3 4 5; do
    freq=$(awk "BEGIN { printf \"%.1f\", 3135.96 / (1.12246 ^ $i) }")
    note "h$i" "$(awk "BEGIN { print $i * 0.06 }")" 0.45 sine "$freq"
done
mixdown "$out/hint.wav" reverb 50 50 80 -- h0 h1 h2 h3 h4 h5

# The case is solved: a short brass-like fanfare, C5 C5 G5, then a C major chord.
held f1 0.00 0.14 sawtooth 523.25
held f2 0.16 0.14 sawtooth 523.25
held f3 0.32 0.22 sawtooth 783.99
held f4 0.58 1.10 sawtooth 1046.5
held f5 0.58 1.10 sawtooth 659.25 0.8
held f6 0.58 1.10 sawtooth 783.99 0.8
bell f7 0.58 1.20 2093.0 0.5
mixdown "$out/case_complete.wav" lowpass 2600 tremolo 6 20 fade 0 1.75 0.5 reverb 30 -- \
    f1 f2 f3 f4 f5 f6 f7

# --- Ambience -----------------------------------------------------------------------------------

# A warm, slowly breathing chord (C major, its low notes loudest) with a soft breeze and a few
# birds, 30 seconds long. Every pad
# frequency is a multiple of 0.1 Hz and the tremolo takes 5 seconds, so the pad is exactly
# periodic over 30 seconds; the last two seconds are also crossfaded into the first two, so the
# noise and the echo tails meet without a click when the track loops.
LOOP=30
XFADE=2
TOTAL=$((LOOP + XFADE))
# Made at the rate it is stored at: resampling afterwards would smear the seam at the loop point.
AMBIENCE_RATE=32000
s -r $AMBIENCE_RATE -c 5 -n "${FLOAT[@]}" "$work/pad.wav" synth $TOTAL sine 130.8 sine 196.0 sine 261.6 \
    sine 329.6 sine 392.0 remix 1v0.3,2v0.22,3v0.2,4v0.14,5v0.14 tremolo 0.2 40
s -r $AMBIENCE_RATE -c 1 -n "${FLOAT[@]}" "$work/breeze.wav" synth $TOTAL pinknoise lowpass 500 tremolo 0.1 60 vol 0.05
birds=()
for chirp in "3.0 2600-3400" "3.2 2700-3500" "11.5 3000-2200" "11.65 3000-2200" "11.8 3100-2300" \
             "19.0 2400-3200" "24.3 2900-3600" "24.45 2900-3600"; do
    set -- $chirp
    RATE=$AMBIENCE_RATE note "bird$1" "$1" 0.11 sine "$2" 0.25
    birds+=("$work/bird$1.wav")
done
s -m "$work/pad.wav" "$work/breeze.wav" "${birds[@]}" "${FLOAT[@]}" "$work/ambience_long.wav" \
    reverb 40 50 70
s "$work/ambience_long.wav" "$work/head.wav" trim 0 $XFADE fade t $XFADE
s "$work/ambience_long.wav" "$work/tail.wav" trim $LOOP $XFADE fade t 0 $XFADE $XFADE
s "$work/ambience_long.wav" "$work/body.wav" trim $XFADE $((LOOP - XFADE))
s -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "${FLOAT[@]}" "$work/seam.wav"
s "$work/seam.wav" "$work/body.wav" "${FLOAT[@]}" "$work/ambience_loop.wav"
level "$work/ambience_loop.wav" "$work/ambience.wav" $AMBIENCE_RMS_DB
oggenc -Q -q 2 --serial 1 -o "$out/town_ambience.ogg" "$work/ambience.wav"

# --- Case stings: one short, distinct sound that opens each briefing ----------------------------

# 1, the museum crown: the glint of something shiny, then a falling "uh-oh" for the empty cushion.
bell glint1 0.00 0.6 2637.0 0.6
bell glint2 0.10 0.7 3520.0 0.5
held uh 0.55 0.18 triangle 660 0.7
held oh 0.78 0.40 triangle 494-440 0.7
mixdown "$out/cases/case_001.wav" reverb 20 -- glint1 glint2 uh oh

# 2, the park picnic: a cheerful whistled tune with a little wobble.
held w1 0.00 0.18 sine 1174.7
held w2 0.20 0.18 sine 1318.5
held w3 0.40 0.18 sine 1568.0
held w4 0.60 0.45 sine 2093.0
mixdown "$out/cases/case_002.wav" tremolo 7 15 reverb 30 -- w1 w2 w3 w4

# 3, the library socks: a librarian's soft "shh", then the tick-tock of the clock at night.
s -r $RATE -c 1 -n "${FLOAT[@]}" "$work/shh.wav" synth 0.45 pinknoise highpass 2500 fade h 0.08 0.45 0.2 vol 0.6
for i in 0 1 2 3; do
    note "tick$i" "$(awk "BEGIN { print 0.6 + $i * 0.25 }")" 0.05 sine "$([ $((i % 2)) -eq 0 ] && echo 1800 || echo 1400)"
done
mixdown "$out/cases/case_003.wav" reverb 20 -- shh tick0 tick1 tick2 tick3

# 4, the toy shop: the shop bell, ding-a-ling.
for i in 0 1 2 3; do
    bell "ding$i" "$(awk "BEGIN { print $i * 0.11 }")" 0.6 "$([ $((i % 2)) -eq 0 ] && echo 1975.5 || echo 2217.5)"
done
mixdown "$out/cases/case_004.wav" reverb 30 -- ding0 ding1 ding2 ding3

# 5, the doughnut delivery: a bicycle bell rings twice, then a silly wobble for the mix-up.
bell ring1 0.00 0.35 2400.0
bell ring2 0.09 0.35 2400.0
bell ring3 0.30 0.35 2400.0
bell ring4 0.39 0.35 2400.0
held wobble 0.80 0.55 sine 500-300 0.7
mixdown "$out/cases/case_005.wav" reverb 20 -- ring1 ring2 ring3 ring4 wobble

# 6, the hamster: three tiny squeaks, then the school bell rings for the morning.
for i in 0 1 2; do
    note "squeak$i" "$(awk "BEGIN { print $i * 0.14 }")" 0.08 sine 2200-3200 0.6
done
for i in 0 1 2 3 4 5; do
    bell "school$i" "$(awk "BEGIN { print 0.55 + $i * 0.07 }")" 0.3 1046.5 0.5
done
mixdown "$out/cases/case_006.wav" reverb 20 -- squeak0 squeak1 squeak2 school0 school1 school2 school3 school4 school5

# 7, the clock tower: two deep bongs of the big bell.
bell bong1 0.00 1.20 196.0
bell bong2 0.60 1.20 196.0
mixdown "$out/cases/case_007.wav" reverb 60 50 90 fade 0 1.8 0.4 -- bong1 bong2

# 8, the duck pond: a splash, ripples of water drops, then a puzzled rising "hmm?" for the empty
# grass.
s -r $RATE -c 1 -n "${FLOAT[@]}" "$work/plop.wav" synth 0.18 sine 900-250 fade l 0 0.18 0.15
for i in 0 1 2; do
    note "drop$i" "$(awk "BEGIN { print 0.25 + $i * 0.13 }")" 0.09 sine "$(awk "BEGIN { print 700 + $i * 260 }")-$(awk "BEGIN { print 1400 + $i * 260 }")" 0.6
done
held hmm1 0.75 0.18 triangle 440 0.7
held hmm2 0.96 0.36 triangle 494-587 0.7
mixdown "$out/cases/case_008.wav" reverb 30 -- plop drop0 drop1 drop2 hmm1 hmm2

# 9, the snowy square: a cold breath of air, then icy chimes that twinkle down like snowflakes.
s -r $RATE -c 1 -n "${FLOAT[@]}" "$work/chill.wav" synth 1.2 pinknoise highpass 1500 lowpass 5000 fade h 0.4 1.2 0.6 vol 0.35
for i in 0 1 2 3; do
    bell "ice$i" "$(awk "BEGIN { print 0.2 + $i * 0.16 }")" 0.6 "$(awk "BEGIN { printf \"%.1f\", 3951.1 / (1.189207 ^ $i) }")" 0.5
done
mixdown "$out/cases/case_009.wav" reverb 50 -- chill ice0 ice1 ice2 ice3

# 10, the dinosaur bone: a small, friendly dinosaur rumble, then its bones wobble and rattle.
held rumble 0.00 0.55 sawtooth 110-70 0.8
s "$work/rumble.wav" "$work/soft_rumble.wav" lowpass 700 lowpass 700
for i in 0 1 2 3 4; do
    note "rattle$i" "$(awk "BEGIN { print 0.6 + $i * 0.09 }")" 0.05 square "$([ $((i % 2)) -eq 0 ] && echo 700 || echo 520)" 0.5
done
mixdown "$out/cases/case_010.wav" reverb 20 -- soft_rumble rattle0 rattle1 rattle2 rattle3 rattle4

du -ch "$out"/*.* "$out"/cases/*.wav | tail -1
