#!/usr/bin/env bash
# Checks a batch of sources with one MinGW g++ -fsyntax-only run over a file that includes them
# all, so that the headers they share are read once, not once per source. Two sources may each
# have a helper of the same name in their unnamed namespace, which clashes only in the batch: when
# a batch fails, the sources before the first one with an error are checked again as a batch, that
# source alone, and the rest as a batch, so that only errors of a source on its own count. The
# stamp is written when every source passes; its dependency file lists the headers of every run
# that passed.
#   syntax_check_batch.sh <stamp> <compiler> <file of flags, in the shell's quoting> <source>...
set -uo pipefail
stamp=$1
compiler=$2
flags=$(<"$3")
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=0

# Checks the sources given, with their output (warnings) shown when they pass.
check() {
    local run=$((runs += 1)) input
    if [ $# -eq 1 ]; then
        input=$1
    else
        input=$work/$run.cpp
        printf '#include "%s"\n' "$@" >"$input"
    fi
    if eval "\"$compiler\" $flags -fsyntax-only -MD -MF \"$work/$run.d\" -MT \"$stamp\" \"$input\"" \
        >"$work/$run.log" 2>&1; then
        cat "$work/$run.log"
        return 0
    fi
    if [ $# -eq 1 ]; then
        cat "$work/$run.log"
        return 1
    fi
    # The source of the first error: the one it names, or, for an error in a header, the last
    # source that the batch is said to include before it.
    local first
    first=$(printf '%s\n' "$@" | awk -v batch="$input:" -v messages="$work/$run.log" '
        { number[$0 ":"] = NR }
        END {
            while ((getline text < messages) > 0) {
                if (index(text, batch)) {
                    line = substr(text, index(text, batch) + length(batch)); sub(/[:,].*/, "", line)
                }
                if (text ~ / error: /) {
                    for (source in number) if (index(text, source) == 1) line = number[source]
                    print line; exit
                }
            }
        }')
    [ -n "$first" ] || first=1
    local result=0
    if [ "$first" -gt 1 ]; then
        check "${@:1:first-1}" || result=1
    fi
    check "${@:first:1}" || result=1
    if [ "$first" -lt $# ]; then
        check "${@:first+1}" || result=1
    fi
    return $result
}

check "$@" || exit 1
# Every passing run wrote its headers for the same target: together they are the batch's.
cat "$work"/*.d >"$stamp.d"
touch "$stamp"
