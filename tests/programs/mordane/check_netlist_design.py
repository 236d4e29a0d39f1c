#!/usr/bin/env python3
"""The design that bench-growth times, on a few pairs: corvane translates it
whole (status 0, no report, one module per architecture), mordane analyses it
without a report, and GHDL, when installed, analyses it too. A benchmark
input that stops being translated whole would time a run that skips or
abandons work.

usage: check_netlist_design.py MORDANE CORVANE BUILD_TREE
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_cost import generate_netlist_design, translated_whole  # noqa: E402
from gen_netlist_design import LINES_PER_PAIR  # noqa: E402

PAIRS = 4


def main():
    mordane, corvane, build = sys.argv[1:4]
    env = dict(os.environ, HOX=build)
    d = tempfile.mkdtemp(prefix="hox_netlist_design_")
    failures = []
    try:
        source = generate_netlist_design(d, PAIRS * LINES_PER_PAIR)
        with open(os.path.join(d, source)) as f:
            lines = sum(1 for _ in f)
        if not PAIRS * LINES_PER_PAIR - 1 <= lines <= PAIRS * LINES_PER_PAIR:
            failures.append("%d lines for %d pairs" % (lines, PAIRS))
        for flags in ([], ["-s"]):
            if not translated_whole(corvane, source, d, env, flags):
                failures.append("corvane %s does not translate it whole" % " ".join(flags))
        shutil.rmtree(os.path.join(d, "work"))
        os.makedirs(os.path.join(d, "work"))
        run = subprocess.run([mordane, "-s", "1", source], cwd=d, env=env, capture_output=True,
                             text=True)
        if run.returncode != 0 or "Errors: 0" not in run.stderr or "warning" in run.stderr:
            failures.append("mordane -s 1: status %d\n%s" % (run.returncode, run.stderr))
        ghdl = shutil.which("ghdl")
        if ghdl:
            run = subprocess.run([ghdl, "-a", "--std=93", source], cwd=d, capture_output=True,
                                 text=True)
            if run.returncode != 0:
                failures.append("ghdl -a --std=93: %s" % run.stderr)
    finally:
        shutil.rmtree(d)
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
