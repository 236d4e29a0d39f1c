#!/usr/bin/env bash
# Builds the suite twice (plain, then with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both builds.
# Usage: tests/run-all.sh [plain|sanitize]   (default: both)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
which=${1:-both}

run() {  # run <build dir> <extra cmake args...>
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j "$jobs"
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

case $which in
plain) run build ;;
sanitize) run build-asan -DHOX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug ;;
both)
    run build
    run build-asan -DHOX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    ;;
*) echo "usage: $0 [plain|sanitize]" >&2; exit 2 ;;
esac
