#!/usr/bin/env python3
"""Dumps every unit of the hand-built sample design with pelloc and compares
the text with the golden files (the HOX tree's directory shows as $HOX).

usage: check_dump_golden.py FIXTURE PELLOC GOLDEN_DIR [--update]
"""
import os
import subprocess
import sys
import tempfile

BANNER = ("\nIF Dumper (HOX version 2.8)\n"
          "Part of the HOX suite of VHDL tools.\n"
          "Works on one design unit stored in the work library.\n\n")

# library, names on the command line, header name, golden file
UNITS = [
    ("LIBB", ["types"], "types", "types_package"),
    ("LIBB", ["TYPES", "TYPES"], "types types", "types_package_body"),
    ("LIBA", ["counter"], "counter", "counter_entity"),
    ("liba", ["Counter", "Rtl"], "counter rtl", "counter_rtl_architecture"),
    ("LIBA", ["CFG"], "cfg", "cfg_configuration"),
    ("LIBA", ["ping"], "ping", "ping_package"),
    ("LIBA", ["pong"], "pong", "pong_package"),
]


def main():
    fixture, pelloc, golden_dir = sys.argv[1:4]
    update = "--update" in sys.argv[4:]
    failures = 0
    with tempfile.TemporaryDirectory(prefix="hox_dump_") as root:
        subprocess.run([fixture, root], check=True)
        env = dict(os.environ, HOX=root)
        for lib, names, shown, golden in UNITS:
            run = subprocess.run([pelloc, "-w", lib] + names, env=env,
                                 capture_output=True, text=True)
            text = run.stdout.replace(root, "$HOX")
            path = os.path.join(golden_dir, golden + ".expected")
            if update:
                with open(path, "w") as f:
                    f.write(text)
            with open(path) as f:
                expected = f.read()
            problems = []
            if run.returncode != 0:
                problems.append("exit status %d" % run.returncode)
            want_err = BANNER + "Dump of design unit (%s)\n\n\n" % shown
            if run.stderr != want_err:
                problems.append("standard error:\n%r\nexpected:\n%r" % (run.stderr, want_err))
            if text != expected:
                got, want = text.splitlines(), expected.splitlines()
                for i, (a, b) in enumerate(zip(got, want)):
                    if a != b:
                        problems.append("line %d: %r, expected %r" % (i + 1, a, b))
                        break
                else:
                    problems.append("%d lines, expected %d" % (len(got), len(want)))
            for p in problems:
                print("%s %s: %s" % (lib, " ".join(names), p))
            failures += bool(problems)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
