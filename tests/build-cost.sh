#!/usr/bin/env bash
# Builds the suite from scratch in a scratch directory (plain build, no
# compiler cache) and prints the CPU time (user+sys) of every compile, largest
# first, then the total, the CPU time of the whole build and the compile
# seconds per 1,000 source lines.
# Usage: tests/build-cost.sh [build dir] [jobs]   (default: build-cost, 2)
# Extra cmake arguments can be passed in HOX_COST_CMAKE_ARGS.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dir=${1:-build-cost}
jobs=${2:-2}

if [ -e "$dir" ] && [ ! -e "$dir/compile-cpu.log" ] && [ -n "$(ls -A "$dir")" ]; then
    echo "$0: $dir exists and is not a build-cost directory; not removing it" >&2
    exit 2
fi
rm -rf "$dir"
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
log=$dir/compile-cpu.log

# shellcheck disable=SC2086
cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER_LAUNCHER="$root/tests/compile-cpu.sh;$log" \
    ${HOX_COST_CMAKE_ARGS:-} >/dev/null
: >"$log"
/usr/bin/time -f "%U %S" -o "$dir/build-cpu.txt" cmake --build "$dir" -j "$jobs" >/dev/null

lines=$(find common frontend verilog programs tests \( -name '*.cpp' -o -name '*.h' \
    -o -name '*.def' -o -name '*.l' -o -name '*.y' \) -type f -print0 | xargs -0 cat | wc -l)
# Per-file lines, largest first.
awk -v root="$root/" '{ f = $3; sub("^" root, "", f); printf "%8.2f  %s\n", $1 + $2, f }' "$log" |
    sort -rn -k1,1
echo
awk -v lines="$lines" -v build="$(cat "$dir/build-cpu.txt")" '
    { total += $1 + $2; n++ }
    END {
        split(build, b, " ")
        printf "%8.2f  CPU-seconds compiling %d files\n", total, n
        printf "%8.2f  CPU-seconds for the whole build (compiles, links, generators, test discovery)\n", b[1] + b[2]
        printf "%8d  source lines (C++, flex, bison)\n", lines
        printf "%8.2f  compile CPU-seconds per 1,000 source lines\n", total * 1000 / lines
    }' "$log"
