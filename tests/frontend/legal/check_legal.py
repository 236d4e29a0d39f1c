#!/usr/bin/env python3
"""Analyses whole VHDL files with the built mordane, semantic checking on, in a
fresh HOX tree whose STD and IEEE are the build tree's libraries, and compares
the reports with what each file expects.

usage: check_legal.py mordane MORDANE BUILD_TREE DATA_DIR
       check_legal.py ghdl GHDL DATA_DIR

A file's header comment gives its language level ("-- level: 87" or "93") and,
for a file that must be refused, each expected report ("-- expect: LINE: TEXT",
the text after "syntactic error: " or "semantic error: "). A file with no
expected report must be analysed without a report, every unit saved. The ghdl
mode confirms the verdicts with GHDL: files without expected reports are legal,
the others illegal (status 77 when GHDL is missing); "-- ghdl-args: ..." adds
options to GHDL's command line (--warn-error where GHDL only warns).
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77


def header(path):
    level, expected, _ = full_header(path)
    return level, expected


def full_header(path):
    level, expected, args = "93", [], []
    with open(path, encoding="latin-1") as f:
        for line in f:
            if not line.startswith("--"):
                break
            m = re.match(r"--\s*level:\s*(87|93)", line)
            if m:
                level = m.group(1)
            m = re.match(r"--\s*expect:\s*(\d+):\s*(.*\S)", line)
            if m:
                expected.append((int(m.group(1)), m.group(2)))
            m = re.match(r"--\s*ghdl-args:\s*(.*\S)", line)
            if m:
                args += m.group(1).split()
    return level, expected, args


def fixtures(data):
    return sorted(glob.glob(os.path.join(data, "*.vhd")))


def run_mordane(mordane, build, path, level):
    """Messages and status of one analysis in a fresh tree."""
    with tempfile.TemporaryDirectory(prefix="hox_legal_") as root:
        os.makedirs(os.path.join(root, "etc"))
        os.makedirs(os.path.join(root, "run", "work"))
        with open(os.path.join(root, "etc", ".HOXRC"), "w") as f:
            f.write("LIBRARY STD %s/lib/std\nLIBRARY IEEE %s/lib/ieee\nLIBRARY WORK work\n"
                    % (build, build))
        shutil.copy(path, os.path.join(root, "run"))
        env = dict(os.environ, HOX=root)
        name = os.path.basename(path)
        r = subprocess.run([mordane, "-s", "0" if level == "87" else "1", name], env=env,
                           cwd=os.path.join(root, "run"), capture_output=True,
                           text=True, errors="replace", timeout=120)
        saved = sorted(os.listdir(os.path.join(root, "run", "work")))
        return r.returncode, r.stderr, saved


def check_mordane(mordane, build, data):
    mordane, build = os.path.abspath(mordane), os.path.abspath(build)
    failures = 0
    files = fixtures(data)
    for path in files:
        level, expected = header(path)
        name = os.path.basename(path)
        status, messages, saved = run_mordane(mordane, build, path, level)
        got = []
        for line in messages.splitlines():
            m = re.match(re.escape(name) + r"\((\d+)\): (?:syntactic|semantic) error: (.*)", line)
            if m:
                got.append((int(m.group(1)), m.group(2)))
        units = messages.count("\n... ")
        stored = messages.count("    Saving ")
        problems = []
        if status != (1 if expected else 0):
            problems.append("status %d" % status)
        if got != expected:
            problems.append("reports %r, expected %r" % (got, expected))
        if "Errors: %d\n" % len(expected) not in messages:
            problems.append("wrong error count")
        if not expected and (stored != units or len(saved) != units):
            problems.append("%d units, %d saved, files %r" % (units, stored, saved))
        if problems:
            failures += 1
            print("FAIL %s: %s\n%s" % (name, "; ".join(problems), messages))
    print("%d of %d files analysed as expected" % (len(files) - failures, len(files)))
    return 1 if failures or not files else 0


def check_ghdl(ghdl, data):
    if not shutil.which(ghdl):
        print("ghdl not installed: skipped")
        return SKIP
    failures = 0
    files = fixtures(data)
    for path in files:
        level, expected, args = full_header(path)
        with tempfile.TemporaryDirectory() as work:
            r = subprocess.run([ghdl, "-s", "--std=" + ("87" if level == "87" else "93c"),
                                *args, "--workdir=" + work, path], capture_output=True, text=True,
                               errors="replace", timeout=120)
        if (r.returncode == 0) != (not expected):
            failures += 1
            print("FAIL %s: GHDL %s it\n%s" % (os.path.basename(path),
                                             "accepts" if r.returncode == 0 else "refuses", r.stderr))
    print("%d of %d files agree with GHDL" % (len(files) - failures, len(files)))
    return 1 if failures or not files else 0


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "mordane":
        return check_mordane(*sys.argv[2:])
    if len(sys.argv) == 4 and sys.argv[1] == "ghdl":
        return check_ghdl(*sys.argv[2:])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
