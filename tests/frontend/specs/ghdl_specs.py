#!/usr/bin/env python3
"""Confirms with GHDL that every specification fixture is legal VHDL at the
level its first line names ("-- std: 87" or "-- std: 93"); each file is
analysed whole, so its packages serve the units after them. Exit 77
(skipped) when GHDL is not installed."""
import glob
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    ghdl = shutil.which("ghdl")
    if not ghdl:
        print("ghdl not installed: skipped")
        return 77
    failures = 0
    for source in sorted(glob.glob(os.path.join(sys.argv[1], "*.vhd"))):
        with open(source) as f:
            first = f.readline()
        std = "87" if "87" in first else "93c"
        with tempfile.TemporaryDirectory() as work:
            run = subprocess.run([ghdl, "-a", f"--std={std}", f"--workdir={work}", source],
                                 capture_output=True, text=True)
        if run.returncode != 0:
            failures += 1
            print(f"{source}: GHDL refuses it:\n{run.stdout}{run.stderr}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
