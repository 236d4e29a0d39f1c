#!/usr/bin/env python3
"""The command line of vhdl-syntax-check: usage errors, several files with
their own labels, files that cannot be opened, and POSIX option order
(options end at the first operand)."""
import os
import subprocess
import sys


def run(tool, directory, *args):
    done = subprocess.run([tool, *args], cwd=directory, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=60)
    return done.returncode, done.stderr.decode("latin-1")


def main():
    tool, directory = sys.argv[1], sys.argv[2]
    usage = "usage: vhdl-syntax-check [-s level] file...\n"
    empty = "empty_bad.vhd(1): syntatic error: parse error before `'.\n"
    cases = [
        ((), 2, usage),
        (("-s", "5", "units87.vhd"), 2, usage),
        (("-s", "1"), 2, usage),
        (("-x", "units87.vhd"), 2, usage),
        (("units87.vhd", "empty_bad.vhd"), 1, empty),
        (("-s", "1", "units87.vhd", "vhdl93.vhd"), 0, ""),
        (("-s1", "vhdl93.vhd"), 0, ""),
        (("empty_bad.vhd", "missing.vhd", "empty_bad.vhd"), 1,
         empty + "error: not opened file (missing.vhd)\n\n" + empty),
        # After the first operand "-s" is a file name.
        (("units87.vhd", "-s", "1"), 1,
         "error: not opened file (-s)\n\nerror: not opened file (1)\n\n"),
    ]
    failed = 0
    for args, status, err in cases:
        got_status, got_err = run(tool, directory, *args)
        # Usage errors show the usage line (after getopt's own message, if any).
        matches = usage in got_err if status == 2 else got_err == err
        if got_status != status or not matches:
            failed += 1
            print(f"{' '.join(args) or '(no arguments)'}: exit {got_status} (expected {status})\n"
                  f"--- expected\n{err}--- got\n{got_err}")
    print(f"{len(cases)} command lines, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
