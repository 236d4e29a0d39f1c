#!/usr/bin/env python3
"""VHDL-93 extended identifiers and aliases through the built programs, with
the harness of the VHDL-93 forms (../vhdl93/check_vhdl93.py) run over the
tables of names93_cases.

usage: check_names93.py forms MORDANE BUILD_TREE
       check_names93.py dump MORDANE PELLOC BUILD_TREE
       check_names93.py regenerate MORDANE TARBO BUILD_TREE GHDL
       check_names93.py ghdl GHDL
       check_names93.py tessaly TESSALY BUILD_TREE
       check_names93.py netlist CORVANE BUILD_TREE IVERILOG

forms, regenerate, ghdl: as in check_vhdl93.py, over FORMS and REFUSED (forms
also over REFUSED_BUT_LEGAL_93, legal texts that are refused);
forms also analyses each text of REFUSED_RELATION at level 1 with its exact
message lines, and ghdl has GHDL refuse them.
tessaly: tessaly -s analyses each text of FORMS without a report, its
records written, and again without a report once its records are there.
netlist: corvane -s translates each text of NETLISTS with exactly its
warnings, and Icarus Verilog reads the netlist (77 when it is missing).
dump: pelloc's dump of the units saved from each text of FORMS names every
declaration of DUMPED[text] exactly as written, backslashes and case kept.
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "vhdl93"))

import check_vhdl93 as harness  # noqa: E402
from names93_cases import (DUMPED, FORMS, NETLISTS, REFUSED, REFUSED_BUT_LEGAL_93,  # noqa: E402
                           REFUSED_RELATION)

harness.FORMS = FORMS
harness.REFUSED = REFUSED
harness.LEVEL0_STRAY = {}


def dumped_names(text):
    """The names of the dump's "name : ..." lines."""
    names = set()
    for line in text.splitlines():
        key, sep, value = line.strip().partition(":")
        if sep and key.strip() == "name":
            names.add(value.strip())
    return names


def trees(build, texts):
    """Each (name, text) written as NAME.vhd in a fresh tree, closed after use."""
    for name, text in texts:
        tree = harness.Tree(build)
        try:
            tree.write(name + ".vhd", text)
            yield name, tree
        finally:
            tree.close()


def check_dump(mordane, pelloc, build):
    mordane, pelloc, build = (os.path.abspath(p) for p in (mordane, pelloc, build))
    c = harness.Checker()
    for name, tree in trees(build, ((n, FORMS[n][0]) for n in DUMPED)):
        r = tree.run([mordane, "-s", "1", name + ".vhd"])
        found = set()
        for args in harness.tarbo_names(r.stderr):
            d = tree.run([pelloc] + args)
            if d.returncode != 0:
                c.fail(name, "pelloc %s failed\n%s" % (" ".join(args), d.stderr))
            found |= dumped_names(d.stdout)
        missing = [n for n in DUMPED[name] if n not in found]
        if missing:
            c.fail(name, "names missing from the dump %r" % missing)
    print("%d of %d texts dumped with their names as written"
          % (len(DUMPED) - c.failures, len(DUMPED)))
    return 1 if c.failures else 0


def check_relation_refusals(mordane, build):
    mordane, build = os.path.abspath(mordane), os.path.abspath(build)
    c = harness.Checker()
    for name, (text, lines) in REFUSED_RELATION.items():
        r, _ = harness.analyse(mordane, build, name, text, 1)
        got = r.stderr.splitlines()
        missing = [line for line in lines if line not in got]
        if missing:
            c.fail(name, "lines missing %r\n%s" % (missing, r.stderr))
    return c.failures


def check_tessaly(tessaly, build):
    tessaly, build = os.path.abspath(tessaly), os.path.abspath(build)
    c = harness.Checker()
    for name, tree in trees(build, ((n, t) for n, (t, _) in FORMS.items())):
        for run in ("first", "second"):
            r = tree.run([tessaly, "-s", name + ".vhd"])
            reports = [line for line in r.stderr.splitlines()
                       if "error" in line and not line.endswith("errors: 0")]
            if r.returncode != 0 or reports or "errors: 0" not in r.stderr:
                c.fail(name, "%s run reports\n%s" % (run, r.stderr))
        if not any(f.endswith(".ref") for f in tree.saved()):
            c.fail(name, "no records written: %r" % tree.saved())
    print("%d of %d texts analysed twice by tessaly" % (len(FORMS) - c.failures, len(FORMS)))
    return 1 if c.failures else 0


def check_netlists(corvane, build, iverilog):
    if not shutil.which(iverilog):
        print("iverilog not installed: skipped")
        return harness.SKIP
    corvane, build = os.path.abspath(corvane), os.path.abspath(build)
    c = harness.Checker()
    for name, tree in trees(build, ((n, t) for n, (t, _) in NETLISTS.items())):
        r = tree.run([corvane, "-s", name + ".vhd"])
        warnings = NETLISTS[name][1]
        got = [line.split("warning: ", 1)[1] for line in r.stderr.splitlines()
               if "warning: " in line]
        if got != warnings or "errors: 0" not in r.stderr:
            c.fail(name, "reports %r, expected %r\n%s" % (got, warnings, r.stderr))
        netlist = os.path.join(tree.run_dir, name + ".veri")
        v = subprocess.run([iverilog, "-o", os.devnull, netlist], capture_output=True,
                           text=True, errors="replace", timeout=120)
        if v.returncode != 0:
            c.fail(name, "Icarus Verilog refuses the netlist\n%s" % v.stderr)
    print("%d of %d netlists read by Icarus Verilog" % (len(NETLISTS) - c.failures, len(NETLISTS)))
    return 1 if c.failures else 0


def main():
    args = sys.argv[1:]
    if len(args) == 3 and args[0] == "forms":
        harness.REFUSED = dict(REFUSED, **REFUSED_BUT_LEGAL_93)
        status = harness.check_forms(*args[1:])
        return 1 if check_relation_refusals(*args[1:]) else status
    if len(args) == 3 and args[0] == "tessaly":
        return check_tessaly(*args[1:])
    if len(args) == 4 and args[0] == "netlist":
        return check_netlists(*args[1:])
    if len(args) == 4 and args[0] == "dump":
        return check_dump(*args[1:])
    if len(args) == 5 and args[0] == "regenerate":
        return harness.check_regenerated(*args[1:])
    if len(args) == 2 and args[0] == "ghdl":
        harness.REFUSED = dict(REFUSED, **{n: (t, 1, []) for n, (t, _) in REFUSED_RELATION.items()})
        return harness.check_ghdl(args[1])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
