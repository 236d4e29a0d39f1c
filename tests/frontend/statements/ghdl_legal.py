#!/usr/bin/env python3
"""Confirms with GHDL that every statement fixture is legal VHDL at the level
its first line names ("-- std: 87" or "-- std: 93"). Exit 77 (skipped) when
GHDL is not given."""
import glob
import os
import subprocess
import sys
import tempfile


def main():
    ghdl, directory = sys.argv[1], sys.argv[2]
    if not ghdl or not os.path.exists(ghdl):
        return 77
    failures = 0
    for source in sorted(glob.glob(os.path.join(directory, "*.vhd"))):
        with open(source) as f:
            first = f.readline()
        std = "87" if "87" in first else "93c"
        with tempfile.TemporaryDirectory() as work:
            run = subprocess.run([ghdl, "-s", f"--std={std}", f"--workdir={work}", source],
                                 capture_output=True, text=True)
        if run.returncode != 0:
            failures += 1
            print(f"{source}: GHDL refuses it:\n{run.stdout}{run.stderr}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
