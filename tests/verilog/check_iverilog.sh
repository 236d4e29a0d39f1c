#!/bin/sh
# Runs Icarus Verilog (no output target) on each file given; 77 when the tool
# is not installed, 1 when a file is refused.
command -v iverilog >/dev/null 2>&1 || { echo "iverilog not installed"; exit 77; }
status=0
for file in "$@"; do
    if ! iverilog -t null "$file"; then
        echo "refused: $file"
        status=1
    fi
done
exit $status
