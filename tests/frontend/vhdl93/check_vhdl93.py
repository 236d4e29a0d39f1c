#!/usr/bin/env python3
"""The VHDL-93 forms of the grammar, run through the built programs in a fresh
HOX tree whose STD and IEEE are the build tree's libraries.

usage: check_vhdl93.py forms MORDANE BUILD_TREE
       check_vhdl93.py regenerate MORDANE TARBO BUILD_TREE GHDL
       check_vhdl93.py ghdl GHDL
       check_vhdl93.py corvane CORVANE BUILD_TREE DATA_DIR

forms: each text of vhdl93_forms.FORMS is analysed by mordane -s 1 without a
report, every unit saved, and by mordane -s 0 with exactly its syntax errors;
the texts of REFUSED give their exact reports at level 1 (closing names that
do not repeat the unit's, stray characters), and LEVEL0_STRAY at level 0.
regenerate: tarbo prints every unit saved from FORMS, and GHDL accepts the
regenerated text (status 77 when GHDL is missing).
ghdl: GHDL accepts every text of FORMS (77 when it is missing).
corvane: corvane -s translates each design of DATA_DIR without a syntax error
and with no report but those of its netlist subset into the modules that its header
line "-- corvane modules: ..." names, in order (the architecture bodies within
corvane's netlist subset), each instance naming one of them.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

from vhdl93_forms import FORMS, LEVEL0_STRAY, REFUSED

SKIP = 77
# corvane's reports of what its netlist subset cannot hold.
SUBSET = re.compile(r"Unconvertable|cannot be converted")
REPORT = re.compile(r"^(\S+?)\((\d+)\): (syntatic|syntactic|semantic) error: (.*)$")


class Tree:
    """A HOX tree with the build tree's STD and IEEE and an empty WORK."""

    def __init__(self, build):
        self.dir = tempfile.TemporaryDirectory(prefix="hox_vhdl93_")
        self.root = self.dir.name
        self.run_dir = os.path.join(self.root, "run")
        os.makedirs(os.path.join(self.root, "etc"))
        os.makedirs(os.path.join(self.run_dir, "work"))
        with open(os.path.join(self.root, "etc", ".HOXRC"), "w") as f:
            f.write("LIBRARY STD %s/lib/std\nLIBRARY IEEE %s/lib/ieee\nLIBRARY WORK work\n"
                    % (build, build))
        self.env = dict(os.environ, HOX=self.root)

    def write(self, name, text):
        with open(os.path.join(self.run_dir, name), "w", encoding="latin-1") as f:
            f.write(text)

    def run(self, args):
        return subprocess.run(args, env=self.env, cwd=self.run_dir, capture_output=True,
                              text=True, errors="replace", timeout=120)

    def saved(self):
        return sorted(os.listdir(os.path.join(self.run_dir, "work")))

    def close(self):
        self.dir.cleanup()


def reports(messages, kind=None):
    found = []
    for line in messages.splitlines():
        m = REPORT.match(line)
        if m and (kind is None or m.group(3) == kind):
            found.append((int(m.group(2)), m.group(4)))
    return found


def analyse(mordane, build, name, text, level):
    tree = Tree(build)
    try:
        tree.write(name + ".vhd", text)
        r = tree.run([mordane, "-s", str(level), name + ".vhd"])
        return r, tree.saved()
    finally:
        tree.close()


class Checker:
    def __init__(self):
        self.failures = 0

    def fail(self, what, detail):
        self.failures += 1
        print("FAIL %s: %s" % (what, detail))


def check_forms(mordane, build):
    mordane, build = os.path.abspath(mordane), os.path.abspath(build)
    c = Checker()
    for name, (text, level0) in FORMS.items():
        r, saved = analyse(mordane, build, name, text, 1)
        units = r.stderr.count("\n... ")
        stored = r.stderr.count("    Saving ")
        if r.returncode != 0 or reports(r.stderr) or "Errors: 0\n" not in r.stderr:
            c.fail(name, "level 1 reports\n" + r.stderr)
        elif units == 0 or stored != units or len(saved) != units:
            c.fail(name, "%d units, %d saved, files %r" % (units, stored, saved))
        if level0 is None:
            continue
        r, saved = analyse(mordane, build, name, text, 0)
        got = reports(r.stderr, "syntatic")
        if got != level0:
            c.fail(name, "level 0 syntax errors %r, expected %r" % (got, level0))
    for name, (text, level, expected) in list(REFUSED.items()) + [
            (n, (t, 0, e)) for n, (t, e) in LEVEL0_STRAY.items()]:
        r, saved = analyse(mordane, build, name, text, level)
        got = reports(r.stderr)
        if got != expected:
            c.fail(name, "reports %r, expected %r\n%s" % (got, expected, r.stderr))
        if "Errors: %d\n" % len(expected) not in r.stderr:
            c.fail(name, "wrong error count\n" + r.stderr)
    total = len(FORMS) + len(REFUSED) + len(LEVEL0_STRAY)
    print("%d of %d texts analysed as expected" % (total - c.failures, total))
    return 1 if c.failures else 0


# mordane's progress line of each unit, in source order.
UNIT_LINE = re.compile(r"^\.\.\. (Entity declaration|Package declaration|Package body|"
                       r"Architecture body|Configuration declaration), (\S+)$", re.M)


def tarbo_names(messages):
    """tarbo's name arguments of each unit, in the order mordane saved them."""
    names, entity = [], None
    for kind, name in UNIT_LINE.findall(messages):
        if kind == "Entity declaration":
            entity = name
            names.append([name])
        elif kind == "Architecture body":
            names.append([entity, name])
        elif kind == "Package body":
            names.append([name, name])
        else:
            names.append([name])
    return names


def check_regenerated(mordane, tarbo, build, ghdl):
    if not shutil.which(ghdl):
        print("ghdl not installed: skipped")
        return SKIP
    mordane, tarbo, build = (os.path.abspath(p) for p in (mordane, tarbo, build))
    c = Checker()
    for name, (text, _) in FORMS.items():
        tree = Tree(build)
        try:
            tree.write(name + ".vhd", text)
            r = tree.run([mordane, "-s", "1", name + ".vhd"])
            regenerated = []
            for args in tarbo_names(r.stderr):
                out = os.path.join(tree.root, "unit.vhd")
                t = tree.run([tarbo, "-o", out] + args)
                if t.returncode != 0 or not os.path.exists(out):
                    c.fail(name, "tarbo %s failed\n%s" % (" ".join(args), t.stderr))
                    continue
                with open(out, encoding="latin-1") as f:
                    regenerated.append(f.read())
                os.remove(out)
            if not regenerated:
                c.fail(name, "no unit regenerated\n" + r.stderr)
                continue
            source = os.path.join(tree.root, name + "_regenerated.vhd")
            with open(source, "w", encoding="latin-1") as f:
                f.write("\n".join(regenerated))
            work = os.path.join(tree.root, "ghdl")
            os.makedirs(work)
            g = subprocess.run([ghdl, "-a", "--std=93", "--workdir=" + work, source],
                               capture_output=True, text=True, errors="replace", timeout=120)
            if g.returncode != 0:
                c.fail(name, "GHDL refuses the regenerated text\n%s\n%s"
                       % (g.stderr, "\n".join(regenerated)))
        finally:
            tree.close()
    print("%d of %d forms regenerated to legal text" % (len(FORMS) - c.failures, len(FORMS)))
    return 1 if c.failures else 0


def check_ghdl(ghdl):
    if not shutil.which(ghdl):
        print("ghdl not installed: skipped")
        return SKIP
    c = Checker()
    for name, (text, _) in FORMS.items():
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, name + ".vhd")
            with open(path, "w", encoding="latin-1") as f:
                f.write(text)
            g = subprocess.run([ghdl, "-a", "--std=93", "--workdir=" + work, path],
                               capture_output=True, text=True, errors="replace", timeout=120)
            if g.returncode != 0:
                c.fail(name, "GHDL refuses it\n" + g.stderr)
    for name, (text, _, _) in REFUSED.items():
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, name + ".vhd")
            with open(path, "w", encoding="latin-1") as f:
                f.write(text)
            g = subprocess.run([ghdl, "-a", "--std=93", "--workdir=" + work, path],
                               capture_output=True, text=True, errors="replace", timeout=120)
            if g.returncode == 0:
                c.fail(name, "GHDL accepts a text that must be refused")
    total = len(FORMS) + len(REFUSED)
    print("%d of %d texts agree with GHDL" % (total - c.failures, total))
    return 1 if c.failures else 0


def check_corvane(corvane, build, data):
    corvane, build = os.path.abspath(corvane), os.path.abspath(build)
    c = Checker()
    files = sorted(glob.glob(os.path.join(data, "*.vhd")))
    for path in files:
        name = os.path.basename(path)
        tree = Tree(build)
        try:
            shutil.copy(path, tree.run_dir)
            r = tree.run([corvane, "-s", name])
            others = [line for line in r.stderr.splitlines()
                      if ("error" in line or "warning" in line) and not SUBSET.search(line)
                      and not re.search(r": errors: \d+$", line)]
            if others:
                c.fail(name, "reports %r\n%s" % (others, r.stderr))
            with open(path, encoding="latin-1") as f:
                header = re.search(r"^-- corvane modules:(.*)$", f.read(), re.M)
            entities = header.group(1).split() if header else []
            out = os.path.join(tree.run_dir, name.split(".")[0] + ".veri")
            if not os.path.exists(out):
                c.fail(name, "no Verilog written\n" + r.stderr)
                continue
            with open(out, encoding="latin-1") as f:
                verilog = f.read()
            modules = re.findall(r"^module (\w+) ", verilog, re.M)
            if modules != entities:
                c.fail(name, "modules %r, expected %r\n%s" % (modules, entities, r.stderr))
            # Every instance names a module of the file: an entity instantiated
            # with its architecture is the entity's module.
            instances = re.findall(r"^\s+(\w+) \w+\n\s+\(\.", verilog, re.M)
            unknown = [m for m in instances if m not in modules]
            if unknown:
                c.fail(name, "instances of unknown modules %r\n%s" % (unknown, verilog))
        finally:
            tree.close()
    print("%d of %d designs translated" % (len(files) - c.failures, len(files)))
    return 1 if c.failures or not files else 0


def main():
    args = sys.argv[1:]
    if len(args) == 3 and args[0] == "forms":
        return check_forms(*args[1:])
    if len(args) == 5 and args[0] == "regenerate":
        return check_regenerated(*args[1:])
    if len(args) == 2 and args[0] == "ghdl":
        return check_ghdl(args[1])
    if len(args) == 4 and args[0] == "corvane":
        return check_corvane(*args[1:])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
