#!/usr/bin/env bash
# Configures the game alone with a multi-config generator (Ninja Multi-Config, laid out as Visual
# Studio lays out its builds: one folder per configuration) in a scratch folder, builds the program
# and starts it from there. Its answer to an incomplete puzzle preview, exit code 2 with its
# sentence, shows that it found and loaded its application module and read the arguments.
#   multi_config_start.sh <source folder> <scratch folder>
set -euo pipefail
source_dir=$1
scratch=$2
configuration=Debug  # what Visual Studio builds first, and the quickest to build here

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$source_dir" -B "$scratch" -G "Ninja Multi-Config" \
    -DSNOOPWICK_BUILD_TESTS=OFF -DSNOOPWICK_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$scratch" --config "$configuration" --target snoopwick

program="$scratch/$configuration/snoopwick"
for expected in "$program" "$scratch/$configuration/data/libsnoopwick_app.so" \
                "$scratch/$configuration/data/assets/content/quillmoor/manifest.json"; do
    [ -e "$expected" ] || { echo "missing from the build: $expected"; exit 1; }
done

set +e
said=$(QT_QPA_PLATFORM=offscreen "$program" --preview-puzzle word --difficulty 9 2>&1)
status=$?
set -e
echo "$said"
sentence="snoopwick: The type, the difficulty and the seed are all needed: give --preview-puzzle TEXT, --difficulty N and --seed S."
if [ "$status" -ne 2 ] || ! grep -qxF "$sentence" <<<"$said"; then
    echo "expected exit code 2 and the sentence about the missing seed; got exit code $status"
    exit 1
fi
echo "The program started from $scratch/$configuration and loaded its module."
