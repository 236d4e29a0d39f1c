#!/usr/bin/env python3
"""Runs the built corvane on each VHDL file of DATA_DIR (*.vhd) in a HOX tree
whose STD is the build's and compares the Verilog text with the golden file
beside it (<name>.veri); the run must end with status 0.

usage: check_netlist_text.py CORVANE BUILD_TREE DATA_DIR
HOX_REGOLD=1 in the environment writes the golden files anew.
"""
import os
import shutil
import subprocess
import sys
import tempfile


def translate(corvane, build, source):
    root = tempfile.mkdtemp(prefix="hox_netlist_")
    try:
        os.makedirs(os.path.join(root, "etc"))
        os.makedirs(os.path.join(root, "run", "work"))
        with open(os.path.join(root, "etc", ".HOXRC"), "w") as f:
            f.write("LIBRARY STD %s/lib/std\nLIBRARY WORK work\n" % build)
        out = os.path.join(root, "run", "out.veri")
        r = subprocess.run([corvane, "-o", out, source], cwd=os.path.join(root, "run"),
                           env=dict(os.environ, HOX=root), capture_output=True, text=True)
        if r.returncode != 0 or not os.path.exists(out):
            return None, r.stdout + r.stderr
        with open(out) as f:
            return f.read(), ""
    finally:
        shutil.rmtree(root, ignore_errors=True)


def main():
    corvane, build, data = (os.path.abspath(a) for a in sys.argv[1:4])
    failures = 0
    for name in sorted(n for n in os.listdir(data) if n.endswith(".vhd")):
        text, messages = translate(corvane, build, os.path.join(data, name))
        if text is None:
            failures += 1
            print("FAIL %s: corvane failed:\n%s" % (name, messages))
            continue
        golden = os.path.join(data, name[:-4] + ".veri")
        if os.environ.get("HOX_REGOLD"):
            with open(golden, "w") as f:
                f.write(text)
        with open(golden) as f:
            expected = f.read()
        if text != expected:
            failures += 1
            print("FAIL %s: text differs from %s\n--- got\n%s--- expected\n%s"
                  % (name, golden, text, expected))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
