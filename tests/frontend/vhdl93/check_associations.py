#!/usr/bin/env python3
"""Actual parts of associations at VHDL-93 (association_forms.py) through the
built programs in fresh HOX trees whose STD and IEEE are the build tree's.

usage: check_associations.py forms MORDANE BUILD_TREE
       check_associations.py ghdl MORDANE TARBO GHDL BUILD_TREE

forms: each LEGAL text is analysed by mordane -s 1 without a report, every
unit saved, and by mordane -s 0 with exactly the reports it always had; each
REFUSED text gives exactly its reports at level 1, nothing of its refused
unit saved.
ghdl: GHDL accepts every LEGAL text and tarbo's regeneration of its units,
and refuses every REFUSED text (status 77 when GHDL is missing).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from association_forms import LEGAL, REFUSED
from check_vhdl93 import SKIP, Checker, Tree, analyse, tarbo_names

REPORT = re.compile(r"^\S+?\((\d+)\): ((?:syntatic|syntactic|semantic) error: .*)$")


def reports(messages):
    found = []
    for line in messages.splitlines():
        m = REPORT.match(line)
        if m:
            found.append((int(m.group(1)), m.group(2)))
    return found


def check_forms(mordane, build):
    mordane, build = os.path.abspath(mordane), os.path.abspath(build)
    c = Checker()
    for name, (text, level0) in LEGAL.items():
        r, saved = analyse(mordane, build, name, text, 1)
        units = r.stderr.count("\n... ")
        if r.returncode != 0 or reports(r.stderr) or "Errors: 0\n" not in r.stderr:
            c.fail(name, "level 1 reports\n" + r.stderr)
        elif units == 0 or r.stderr.count("    Saving ") != units or len(saved) != units:
            c.fail(name, "%d units, files %r" % (units, saved))
        r, _ = analyse(mordane, build, name, text, 0)
        if reports(r.stderr) != level0:
            c.fail(name, "level 0 reports %r, expected %r" % (reports(r.stderr), level0))
    for name, (text, expected) in REFUSED.items():
        r, saved = analyse(mordane, build, name, text, 1)
        if reports(r.stderr) != expected:
            c.fail(name, "reports %r, expected %r" % (reports(r.stderr), expected))
        if r.returncode != 1 or "Errors: %d\n" % len(expected) not in r.stderr:
            c.fail(name, "status %d or error count\n%s" % (r.returncode, r.stderr))
        if r.stderr.count("    Saving ") != len(saved) or len(saved) >= r.stderr.count("\n... "):
            c.fail(name, "the refused unit was saved: %r" % saved)
    total = len(LEGAL) + len(REFUSED)
    print("%d of %d texts analysed as expected" % (total - c.failures, total))
    return 1 if c.failures else 0


def ghdl_verdict(ghdl, path):
    with tempfile.TemporaryDirectory() as work:
        g = subprocess.run([ghdl, "-a", "--std=93", "--workdir=" + work, path],
                           capture_output=True, text=True, errors="replace", timeout=120)
    return g.returncode == 0, g.stderr


def regenerated(mordane, tarbo, build, name, text):
    """tarbo's text of every unit mordane saved from the text, or None."""
    tree = Tree(build)
    try:
        tree.write(name + ".vhd", text)
        r = tree.run([mordane, "-s", "1", name + ".vhd"])
        units = []
        for args in tarbo_names(r.stderr):
            t = tree.run([tarbo] + args)
            if t.returncode != 0 or not t.stdout.strip():
                return None
            units.append(t.stdout)
        return "\n".join(units) if units else None
    finally:
        tree.close()


def check_ghdl(mordane, tarbo, ghdl, build):
    if not shutil.which(ghdl):
        print("ghdl not installed: skipped")
        return SKIP
    mordane, tarbo, build = (os.path.abspath(p) for p in (mordane, tarbo, build))
    c = Checker()
    with tempfile.TemporaryDirectory() as work:
        for table, legal in ((LEGAL, True), (REFUSED, False)):
            for name, (text, _) in table.items():
                source = os.path.join(work, name + ".vhd")
                with open(source, "w") as f:
                    f.write(text)
                accepted, messages = ghdl_verdict(ghdl, source)
                if accepted != legal:
                    c.fail(name, "GHDL %s it\n%s" % ("accepts" if accepted else "refuses", messages))
                if not legal:
                    continue
                again = regenerated(mordane, tarbo, build, name, text)
                if again is None:
                    c.fail(name, "tarbo regenerated no text")
                    continue
                with open(source, "w") as f:
                    f.write(again)
                accepted, messages = ghdl_verdict(ghdl, source)
                if not accepted:
                    c.fail(name, "GHDL refuses the regenerated text\n%s\n%s" % (messages, again))
    total = len(LEGAL) * 2 + len(REFUSED)
    print("%d of %d verdicts agree with GHDL" % (total - c.failures, total))
    return 1 if c.failures else 0


def main():
    args = sys.argv[1:]
    if len(args) == 3 and args[0] == "forms":
        return check_forms(*args[1:])
    if len(args) == 5 and args[0] == "ghdl":
        return check_ghdl(*args[1:])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
