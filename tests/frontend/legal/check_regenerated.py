#!/usr/bin/env python3
"""Designs with conversions and indexed names in the formal parts of their
associations: mordane (semantic checking on, VHDL-93) stores every unit
without a report, tarbo regenerates the stored units and corvane translates
the design as far as its netlist subset goes. In ghdl mode GHDL judges the
sources and the regenerated text (status 77 when GHDL is missing).

usage: check_regenerated.py tools MORDANE TARBO CORVANE BUILD_TREE DATA_DIR
       check_regenerated.py ghdl MORDANE TARBO GHDL BUILD_TREE DATA_DIR
DATA_DIR is tests/data/frontend: the cases name files under it.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from hox_tree import regenerate, tree  # noqa: E402

SKIP = 77

# Source file, the units tarbo regenerates in order, and whether corvane
# translates it (the real-code design).
CASES = [
    ("legal/formal_conversion_port_map.vhd",
     [["CONV_PKG"], ["CONV_PKG", "CONV_PKG"], ["CONV_LEAF"], ["CONV_LEAF", "RTL"],
      ["CONV_TOP"], ["CONV_TOP", "RTL"]], False),
    ("legal/formal_parts_in_calls.vhd", [["CONV_CALLS"], ["CONV_CALLS", "BEH"]], False),
    ("vhdl93conv/counter.vhd",
     [["REG8"], ["REG8", "RTL"], ["COUNT_UTIL"], ["COUNT_UTIL", "COUNT_UTIL"],
      ["COUNTER8"], ["COUNTER8", "STRUCT"]], True),
]


def analyse(mordane, env, root, source):
    """Problems of one analysis that must be clean, every unit saved."""
    r = subprocess.run([mordane, "-s", "1", source], env=env, cwd=root, capture_output=True,
                       text=True, errors="replace", timeout=120)
    out = r.stdout + r.stderr
    units = out.count("\n... ")
    saved = len(os.listdir(os.path.join(root, "work")))
    problems = []
    if r.returncode != 0:
        problems.append("mordane status %d" % r.returncode)
    if "Errors: 0\n" not in out or " error: " in out:
        problems.append("mordane reported:\n" + out)
    if units == 0 or out.count("    Saving ") != units or saved != units:
        problems.append("%d units, %d files saved" % (units, saved))
    return problems


def translate(corvane, env, root, source):
    """corvane writes its netlist beside the source: a copy in the tree.
    Constructs outside its subset are its own reports; the run must not stop
    at the formal parts, and the register's output reaches the counter."""
    out_dir = os.path.join(root, "out")
    os.makedirs(out_dir)
    shutil.copy(source, out_dir)
    name = os.path.basename(source)
    r = subprocess.run([corvane, "-s", name], env=env, cwd=out_dir, capture_output=True,
                       text=True, errors="replace", timeout=120)
    problems = []
    if "syntactic error" in r.stderr or "semantic error" in r.stderr:
        problems.append("corvane reported:\n" + r.stderr)
    netlist = os.path.join(out_dir, os.path.splitext(name)[0] + ".veri")
    text = open(netlist).read() if os.path.exists(netlist) else ""
    if "module counter8 (" not in text or ".q(cur)" not in text:
        problems.append("corvane's netlist lacks the counter's instance:\n%s\n%s"
                        % (text, r.stderr))
    return problems


def ghdl_accepts(ghdl, path):
    with tempfile.TemporaryDirectory() as work:
        r = subprocess.run([ghdl, "-s", "--std=93c", "--workdir=" + work, path],
                           capture_output=True, text=True, errors="replace", timeout=120)
    return [] if r.returncode == 0 else ["GHDL refuses %s:\n%s" % (os.path.basename(path), r.stderr)]


def main():
    if len(sys.argv) != 7 or sys.argv[1] not in ("tools", "ghdl"):
        print(__doc__)
        return 2
    mode, mordane, tarbo, third, build, data = sys.argv[1:]
    if mode == "ghdl" and not shutil.which(third):
        print("ghdl not installed: skipped")
        return SKIP
    build = os.path.abspath(build)
    failures = 0
    for name, units, netlist in CASES:
        source = os.path.join(os.path.abspath(data), name)
        with tempfile.TemporaryDirectory(prefix="hox_regen_") as root:
            env = tree(root, build)
            problems = analyse(mordane, env, root, source)
            if not problems:
                text, problems = regenerate(tarbo, env, root, units)
                if mode == "ghdl" and not problems:
                    regenerated = os.path.join(root, "regenerated.vhd")
                    with open(regenerated, "w") as f:
                        f.write(text)
                    problems = ghdl_accepts(third, source) + ghdl_accepts(third, regenerated)
                    if problems:
                        problems.append("regenerated text:\n" + text)
            if mode == "tools" and netlist and not problems:
                problems = translate(third, env, root, source)
        if problems:
            failures += 1
            print("FAIL %s: %s" % (name, "\n".join(problems)))
    print("%d of %d designs as expected" % (len(CASES) - failures, len(CASES)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
