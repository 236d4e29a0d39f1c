#!/usr/bin/env python3
"""Whole VHDL texts analysed by the built mordane into a fresh work library,
then regenerated unit by unit by the built tarbo; the text is compared with
the golden file beside each source (<name>.printed). With --ghdl the
regenerated text of every case is analysed again by GHDL, which must accept
it (status 77, a skip, when ghdl is not installed). Without it the
regenerated text is also analysed again by mordane at the source's level in a
fresh work library, which must accept it without errors.

usage: check_print_e2e.py MORDANE TARBO BUILD_TREE DATA_DIR [--ghdl]
Each source names its language level and the units to print, in order, in
its first lines:  -- std: 87|93  and  -- print: P; E; E RTL; CFG
A VHDL-93 source may name its mordane level in a third:  -- level: 1|2|3|4
HOX_REGOLD=1 in the environment writes the golden files anew.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def header(text, key):
    m = re.search(r"^-- %s: *(.*)$" % key, text, re.M)
    return m.group(1).strip() if m else ""


def tree(build):
    """A HOX tree whose STD and IEEE are the build's, with an empty WORK."""
    root = tempfile.mkdtemp(prefix="hox_print_e2e_")
    os.makedirs(os.path.join(root, "etc"))
    os.makedirs(os.path.join(root, "run", "work"))
    with open(os.path.join(root, "etc", ".HOXRC"), "w") as f:
        f.write("LIBRARY STD %s/lib/std\nLIBRARY IEEE %s/lib/ieee\nLIBRARY WORK work\n"
                % (build, build))
    return root


def source_level(text):
    """mordane's level of a source: 0 for VHDL-87, else its level line or 1."""
    if header(text, "std") != "93":
        return "0"
    return header(text, "level") or "1"


def analyse(mordane, level, source, env, run):
    """None when mordane analyses the source without errors, else its messages."""
    r = subprocess.run([mordane, "-s", level, source], env=env, cwd=run,
                       capture_output=True, text=True)
    if r.returncode != 0 or "Errors: 0" not in r.stdout + r.stderr:
        return r.stdout + r.stderr
    return None


def reanalyse(mordane, build, printed, level):
    """None when mordane analyses the regenerated text, in a fresh work
    library, without errors; else its messages."""
    root = tree(build)
    try:
        path = os.path.join(root, "printed.vhd")
        with open(path, "w") as f:
            f.write(printed)
        return analyse(mordane, level, path, dict(os.environ, HOX=root),
                       os.path.join(root, "run"))
    finally:
        shutil.rmtree(root, ignore_errors=True)


def regenerate(mordane, tarbo, build, source):
    """The tarbo text of the units the source names, or a failure text."""
    with open(source) as f:
        text = f.read()
    level = source_level(text)
    root = tree(build)
    try:
        env = dict(os.environ, HOX=root)
        run = os.path.join(root, "run")
        failed = analyse(mordane, level, source, env, run)
        if failed is not None:
            return None, "mordane failed:\n" + failed
        printed = ""
        for unit in header(text, "print").split(";"):
            r = subprocess.run([tarbo] + unit.split(), env=env, cwd=run,
                               capture_output=True, text=True)
            if r.returncode != 0:
                return None, "tarbo %s failed:\n%s" % (unit, r.stderr)
            printed += r.stdout
        return printed, level
    finally:
        shutil.rmtree(root, ignore_errors=True)


def ghdl_accepts(printed, level):
    work = tempfile.mkdtemp(prefix="hox_print_ghdl_")
    try:
        path = os.path.join(work, "printed.vhd")
        with open(path, "w") as f:
            f.write(printed)
        std = "87" if level == "0" else "93"
        r = subprocess.run(["ghdl", "-a", "--std=" + std, "printed.vhd"], cwd=work,
                           capture_output=True, text=True)
        return r.returncode == 0, r.stdout + r.stderr
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    mordane, tarbo, build, data = (os.path.abspath(a) for a in sys.argv[1:5])
    with_ghdl = "--ghdl" in sys.argv[5:]
    if with_ghdl and shutil.which("ghdl") is None:
        print("ghdl not installed")
        return 77
    failures = 0
    for name in sorted(n for n in os.listdir(data) if n.endswith(".vhd")):
        printed, info = regenerate(mordane, tarbo, build, os.path.join(data, name))
        if printed is None:
            failures += 1
            print("FAIL %s: %s" % (name, info))
            continue
        golden = os.path.join(data, name[:-4] + ".printed")
        if with_ghdl:
            ok, messages = ghdl_accepts(printed, info)
            if not ok:
                failures += 1
                print("FAIL %s: ghdl refuses the regenerated text:\n%s" % (name, messages))
            continue
        failed = reanalyse(mordane, build, printed, info)
        if failed is not None:
            failures += 1
            print("FAIL %s: mordane -s %s refuses the regenerated text:\n%s\n%s"
                  % (name, info, failed, printed))
        if os.environ.get("HOX_REGOLD"):
            with open(golden, "w") as f:
                f.write(printed)
        with open(golden) as f:
            expected = f.read()
        if printed != expected:
            failures += 1
            print("FAIL %s: regenerated text differs from %s\n--- got\n%s--- expected\n%s"
                  % (name, golden, printed, expected))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
