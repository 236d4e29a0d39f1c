#!/usr/bin/env bash
# Compiler launcher for tests/build-cost.sh: runs one compile and appends its
# CPU time (user+sys seconds) and source file to the log named first.
log=$1
shift
src=
prev=
for arg in "$@"; do
    [ "$prev" = "-c" ] && src=$arg
    prev=$arg
done
times=$(mktemp)
status=0
/usr/bin/time -f "%U %S" -o "$times" "$@" || status=$?
read -r user sys < <(tail -n 1 "$times")
rm -f "$times"
echo "$user $sys ${src:-?}" >>"$log"
exit $status
