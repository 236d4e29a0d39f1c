#!/usr/bin/env python3
"""Runs vhdl-syntax-check, built with AddressSanitizer, over every syntax
fixture with leak checking on: error recovery must release every name,
literal and list that it discards, so no run may report a leak or any other
sanitizer finding. The exit status must still be the one the fixture expects."""
import glob
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from check_syntax_golden import read_expected  # noqa: E402


def main():
    tool, directory = sys.argv[1], sys.argv[2]
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1")
    failures, checked = 0, 0
    for fixture in sorted(glob.glob(os.path.join(directory, "*.vhd"))):
        header, _ = read_expected(os.path.splitext(fixture)[0] + ".expected")
        args = header.get("args", "").split()
        run = subprocess.run([tool, *args, os.path.basename(fixture)], cwd=directory, env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
        err = run.stderr.decode("latin-1")
        checked += 1
        if "Sanitizer" in err or "runtime error" in err or run.returncode != int(header["exit"]):
            failures += 1
            print(f"{os.path.basename(fixture)}: exit {run.returncode}\n{err}")
    print(f"{checked} fixtures checked, {failures} with findings")
    return 1 if failures or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
