#!/usr/bin/env python3
"""Confirms with GHDL that every syntax fixture expected to pass (exit 0) is
legal VHDL: `ghdl -s --std=87` at level 0, `--std=93c` at the VHDL-93 levels.
Fixtures marked "ghdl: skip" (forms accepted only by this system) are left
out. GHDL analyses into a scratch directory."""
import glob
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from check_syntax_golden import read_expected  # noqa: E402


def main():
    ghdl, directory = sys.argv[1], sys.argv[2]
    failures, checked = 0, 0
    for fixture in sorted(glob.glob(os.path.join(directory, "*.vhd"))):
        header, _ = read_expected(os.path.splitext(fixture)[0] + ".expected")
        if header["exit"] != "0" or header.get("ghdl") == "skip":
            continue
        level = "0"
        args = header.get("args", "").split()
        if "-s" in args:
            level = args[args.index("-s") + 1]
        std = "87" if level == "0" else "93c"
        with tempfile.TemporaryDirectory() as work:
            run = subprocess.run([ghdl, "-s", f"--std={std}", f"--workdir={work}", fixture],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
        checked += 1
        if run.returncode != 0:
            failures += 1
            print(f"{os.path.basename(fixture)} (--std={std}):\n{run.stdout.decode('latin-1')}")
    print(f"{checked} fixtures checked, {failures} refused by GHDL")
    return 1 if failures or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
