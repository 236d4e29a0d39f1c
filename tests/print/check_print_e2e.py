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
A VHDL-93 source may name its mordane level:  -- level: 1|2|3|4
and libraries that mordane (and GHDL) analyse before it, each from a file
under DATA_DIR:  -- library: LIB2 libraries/lib2_units.vhd; LIB3 ...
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


class Case:
    """A source with its header lines read: its mordane level, the units to
    print and the libraries analysed before it, (name, path) pairs."""

    def __init__(self, mordane, data, source):
        self.mordane = mordane
        with open(source) as f:
            self.text = f.read()
        self.source = source
        self.level = "0"
        if header(self.text, "std") == "93":
            self.level = header(self.text, "level") or "1"
        self.units = header(self.text, "print").split(";")
        self.libraries = []
        for item in filter(None, header(self.text, "library").split(";")):
            name, path = item.split()
            self.libraries.append((name, os.path.join(data, path)))

    def tree(self, build):
        """A HOX tree whose STD and IEEE are the build's, with an empty WORK
        and the case's libraries analysed; the root and the failure text."""
        root = tempfile.mkdtemp(prefix="hox_print_e2e_")
        os.makedirs(os.path.join(root, "etc"))
        os.makedirs(os.path.join(root, "run", "work"))
        lines = ["LIBRARY STD %s/lib/std" % build, "LIBRARY IEEE %s/lib/ieee" % build,
                 "LIBRARY WORK work"]
        for name, _ in self.libraries:
            os.makedirs(os.path.join(root, "run", name.lower()))
            lines.append("LIBRARY %s %s" % (name, name.lower()))
        with open(os.path.join(root, "etc", ".HOXRC"), "w") as f:
            f.write("\n".join(lines) + "\n")
        for name, path in self.libraries:
            failed = self.analyse(root, path, ["-w", name])
            if failed is not None:
                return root, "library %s:\n%s" % (name, failed)
        return root, None

    def analyse(self, root, source, options=()):
        """None when mordane analyses the source without errors, else its messages."""
        r = subprocess.run([self.mordane] + list(options) + ["-s", self.level, source],
                           env=dict(os.environ, HOX=root), cwd=os.path.join(root, "run"),
                           capture_output=True, text=True)
        if r.returncode != 0 or "Errors: 0" not in r.stdout + r.stderr:
            return r.stdout + r.stderr
        return None

    def regenerate(self, tarbo, build):
        """The tarbo text of the units the source names, or None and a failure text."""
        root, failed = self.tree(build)
        try:
            failed = failed or self.analyse(root, self.source)
            if failed is not None:
                return None, "mordane failed:\n" + failed
            printed = ""
            for unit in self.units:
                r = subprocess.run([tarbo] + unit.split(), env=dict(os.environ, HOX=root),
                                   cwd=os.path.join(root, "run"), capture_output=True, text=True)
                if r.returncode != 0:
                    return None, "tarbo %s failed:\n%s" % (unit, r.stderr)
                printed += r.stdout
            return printed, None
        finally:
            shutil.rmtree(root, ignore_errors=True)

    def reanalyse(self, build, printed):
        """None when mordane analyses the regenerated text, in a fresh work
        library, without errors; else its messages."""
        root, failed = self.tree(build)
        try:
            path = os.path.join(root, "printed.vhd")
            with open(path, "w") as f:
                f.write(printed)
            return failed or self.analyse(root, path)
        finally:
            shutil.rmtree(root, ignore_errors=True)

    def ghdl_accepts(self, printed):
        work = tempfile.mkdtemp(prefix="hox_print_ghdl_")
        try:
            path = os.path.join(work, "printed.vhd")
            with open(path, "w") as f:
                f.write(printed)
            std = "--std=" + ("87" if self.level == "0" else "93")
            runs = [["ghdl", "-a", std, "--work=" + name.lower(), source]
                    for name, source in self.libraries]
            messages = ""
            for args in runs + [["ghdl", "-a", std, "printed.vhd"]]:
                r = subprocess.run(args, cwd=work, capture_output=True, text=True)
                messages += r.stdout + r.stderr
                if r.returncode != 0:
                    return False, messages
            return True, messages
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
        case = Case(mordane, data, os.path.join(data, name))
        printed, info = case.regenerate(tarbo, build)
        if printed is None:
            failures += 1
            print("FAIL %s: %s" % (name, info))
            continue
        golden = os.path.join(data, name[:-4] + ".printed")
        if with_ghdl:
            ok, messages = case.ghdl_accepts(printed)
            if not ok:
                failures += 1
                print("FAIL %s: ghdl refuses the regenerated text:\n%s" % (name, messages))
            continue
        failed = case.reanalyse(build, printed)
        if failed is not None:
            failures += 1
            print("FAIL %s: mordane -s %s refuses the regenerated text:\n%s\n%s"
                  % (name, case.level, failed, printed))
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
