#!/usr/bin/env python3
"""Runs vhdl-syntax-check on one fixture and compares its standard error and
exit status with the .expected file beside it.

The .expected file holds header lines, then the expected standard error:
    args: -s 1        (optional) options placed before the file name
    exit: 1           the expected exit status
    ghdl: skip        (optional) the legal-fixture check leaves this file out
    stderr:
    <expected standard error, to the end of the file>
The tool runs in the fixture's directory with the bare file name, so the
messages carry that name as their label.
"""
import os
import subprocess
import sys


def read_expected(path):
    header = {}
    with open(path, encoding="latin-1") as f:
        lines = f.read().split("\n")
    for i, line in enumerate(lines):
        if line == "stderr:":
            return header, "\n".join(lines[i + 1:])
        key, _, value = line.partition(":")
        header[key.strip()] = value.strip()
    raise SystemExit(f"{path}: no 'stderr:' line")


def main():
    tool, fixture = sys.argv[1], sys.argv[2]
    header, expected_err = read_expected(os.path.splitext(fixture)[0] + ".expected")
    args = header.get("args", "").split()
    run = subprocess.run([tool, *args, os.path.basename(fixture)], cwd=os.path.dirname(fixture),
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    err = run.stderr.decode("latin-1")
    failed = False
    if run.returncode != int(header["exit"]):
        print(f"exit status {run.returncode}, expected {header['exit']}")
        failed = True
    if err != expected_err:
        print("standard error differs.\n--- expected\n" + expected_err + "--- got\n" + err)
        failed = True
    if run.stdout:
        print("unexpected standard output:\n" + run.stdout.decode("latin-1"))
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
