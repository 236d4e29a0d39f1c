#!/usr/bin/env python3
"""The VHDL-93 statement forms of vhdl93_statements through the built programs
in a fresh HOX tree whose STD and IEEE are the build tree's libraries.

usage: check_statements93.py tools MORDANE TARBO PELLOC CORVANE BUILD_TREE
       check_statements93.py ghdl GHDL

tools: level 0 gives exactly its reports for the forms, the designs with file
objects and the VHDL-87 designs that call FILE_OPEN; level 1 stores every unit
of the designs with file objects and of those naming the formals of FILE_OPEN
and FILE_CLOSE, and again from tarbo's text of the units of REGENERATED;
pelloc shows the condition of the last
waveform of each conditional assignment that has one; corvane reports each
such assignment as unconvertable and translates the others; the build tree's
TEXTIO declares FILE_OPEN and FILE_CLOSE of TEXT after all its other nodes.
ghdl: GHDL accepts the designs with file objects and refuses the VHDL-87 ones
at --std=87 (status 77 when GHDL is missing).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from check_vhdl93 import REPORT, Checker, Tree, analyse
from vhdl93_statements import (FILE_TEXTS, FORMS, FORMS_LEVEL0_FULL, LEVEL0_FILE_CALLS,
                               NAMED_FORMALS, REGENERATED)

SKIP = 77
OBJECT = re.compile(r"^Object #(\d+) \.\.\.\n(.*?)(?=^Object #|\Z)", re.M | re.S)


def full_reports(messages):
    found = []
    for line in messages.splitlines():
        m = REPORT.match(line)
        if m:
            found.append((int(m.group(2)), m.group(3), m.group(4)))
    return found


def level0_expected():
    """Every text with its complete level-0 reports."""
    cases = {}
    for name, (text, syntax) in FORMS.items():
        cases[name] = (text, FORMS_LEVEL0_FULL.get(
            name, [(line, "syntatic", message) for line, message in syntax]))
    cases.update(FILE_TEXTS)
    cases.update(LEVEL0_FILE_CALLS)
    return cases


def check_level0(c, mordane, build):
    for name, (text, expected) in level0_expected().items():
        r, saved = analyse(mordane, build, name, text, 0)
        got = full_reports(r.stderr)
        if got != expected:
            c.fail(name, "level 0 reports %r, expected %r" % (got, expected))
        if "Errors: %d\n" % len(expected) not in r.stderr or r.returncode != 1:
            c.fail(name, "level 0 count or status\n" + r.stderr)


def check_file_texts(c, mordane, build):
    texts = [(name, text) for name, (text, _) in FILE_TEXTS.items()]
    for name, text in texts + list(NAMED_FORMALS.items()):
        r, saved = analyse(mordane, build, name, text, 1)
        units = r.stderr.count("\n... ")
        if r.returncode != 0 or full_reports(r.stderr) or units == 0 or len(saved) != units:
            c.fail(name, "level 1: %d units, files %r\n%s" % (units, saved, r.stderr))


def check_regenerated(c, mordane, tarbo, build):
    for name, units in REGENERATED.items():
        tree = Tree(build)
        try:
            tree.write(name + ".vhd", FILE_TEXTS[name][0])
            tree.run([mordane, "-s", "1", name + ".vhd"])
            texts = [tree.run([tarbo] + args).stdout for args in units]
            shutil.rmtree(os.path.join(tree.run_dir, "work"))
            os.makedirs(os.path.join(tree.run_dir, "work"))
            tree.write("again.vhd", "\n".join(texts))
            r = tree.run([mordane, "-s", "1", "again.vhd"])
            if (r.returncode != 0 or full_reports(r.stderr)
                    or len(tree.saved()) != len(units) or "FILE_OPEN" not in texts[-1]):
                c.fail(name, "regenerated text\n%s\n%s" % ("\n".join(texts), r.stderr))
        finally:
            tree.close()


def dump_objects(text):
    """The dump's objects by id: each a dict of its "field : value" lines."""
    objects = {}
    for number, body in OBJECT.findall(text):
        fields = {}
        for line in body.splitlines():
            key, sep, value = line.strip().partition(":")
            if sep:
                fields[key.strip()] = value.strip()
        objects[int(number)] = fields
    return objects


def last_conditions(objects):
    """For each conditional signal assignment by line: whether its last
    waveform holds a condition."""
    found = []
    for fields in objects.values():
        # A postponed statement's kind reads "postponed cond_sig_assign".
        if fields.get("stmt_kind", "").split()[-1:] != ["cond_sig_assign"]:
            continue
        waves = fields.get("cond_waves", "").split()
        last = objects.get(int(waves[-1]), {}) if waves else {}
        found.append((int(fields["line_number"]), bool(last.get("condition"))))
    return sorted(found)


# In the form "last_condition": the assignments of lines 6 to 10 end in a
# condition, the one of line 11 in an else.
LAST_CONDITION_LINES = [6, 7, 8, 9, 10]
LAST_CONDITION_LABELS = {9: "lbl"}


def check_dump(c, mordane, pelloc, build):
    tree = Tree(build)
    try:
        tree.write("flop.vhd", FORMS["last_condition"][0])
        r = tree.run([mordane, "-s", "1", "flop.vhd"])
        d = tree.run([pelloc, "flop", "rtl"])
        got = last_conditions(dump_objects(d.stdout))
        want = [(line, True) for line in LAST_CONDITION_LINES] + [(11, False)]
        if r.returncode != 0 or got != want:
            c.fail("pelloc", "last conditions %r, expected %r\n%s"
                   % (got, want, r.stderr))
    finally:
        tree.close()


def check_corvane(c, corvane, build):
    tree = Tree(build)
    try:
        tree.write("flop.vhd", FORMS["last_condition"][0])
        r = tree.run([corvane, "-s", "flop.vhd"])
        want = []
        for line in LAST_CONDITION_LINES:
            label = LAST_CONDITION_LABELS.get(line)
            want.append("flop.vhd(%d): error: Unconvertable VHDL construct.\n"
                        "\t(conditional signal assignment%s)\n"
                        % (line, " `%s'" % label if label else ""))
        got = re.findall(r"^flop\.vhd\(\d+\): error: .*\n\t.*\n", r.stderr, re.M)
        if got != want or r.returncode != 1 or "flop.vhd: errors: 5\n" not in r.stderr:
            c.fail("corvane", "reports %r, expected %r (status %d)\n%s"
                   % (got, want, r.returncode, r.stderr))
        with open(os.path.join(tree.run_dir, "flop.veri"), encoding="latin-1") as f:
            assigns = re.findall(r"^\s*assign (\w+) =", f.read(), re.M)
        if assigns != ["v"]:
            c.fail("corvane", "assign statements %r, expected ['v']" % assigns)
    finally:
        tree.close()


def check_textio(c, pelloc, build):
    """FILE_OPEN and FILE_CLOSE of TEXT follow every other node of TEXTIO,
    whose nodes thus keep their ids; each has a parameter of class file."""
    tree = Tree(build)
    try:
        d = tree.run([pelloc, "-w", "STD", "TEXTIO"])
    finally:
        tree.close()
    objects = dump_objects(d.stdout)
    operations = [n for n, f in objects.items()
                  if f.get("name") in ("FILE_OPEN", "FILE_CLOSE")
                  and f.get("line_number", "").startswith("-")]
    names = [objects[n]["name"] for n in sorted(operations)]
    if names != ["FILE_OPEN", "FILE_OPEN", "FILE_CLOSE"]:
        c.fail("TEXTIO", "file operations %r" % names)
        return
    first = min(operations)
    if sorted(objects) != list(range(len(objects))) or len(objects) - first != 11:
        c.fail("TEXTIO", "file operations from #%d of %d objects" % (first, len(objects)))
    for n in operations:
        parameters = [int(p) for p in objects[n].get("parameters", "").split()]
        if [objects[p].get("object_type") for p in parameters].count("file") != 1:
            c.fail("TEXTIO", "#%d has no file parameter: %r" % (n, parameters))


def check_tools(mordane, tarbo, pelloc, corvane, build):
    mordane, tarbo, pelloc, corvane, build = (os.path.abspath(p)
                                              for p in (mordane, tarbo, pelloc, corvane, build))
    c = Checker()
    check_level0(c, mordane, build)
    check_file_texts(c, mordane, build)
    check_regenerated(c, mordane, tarbo, build)
    check_dump(c, mordane, pelloc, build)
    check_corvane(c, corvane, build)
    check_textio(c, pelloc, build)
    print("%d failures" % c.failures)
    return 1 if c.failures else 0


def ghdl_verdict(ghdl, name, text, std):
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, name + ".vhd")
        with open(path, "w", encoding="latin-1") as f:
            f.write(text)
        return subprocess.run([ghdl, "-a", "--std=" + std, "--workdir=" + work, path],
                              capture_output=True, text=True, errors="replace",
                              timeout=120).returncode == 0


def check_ghdl(ghdl):
    if not shutil.which(ghdl):
        print("ghdl not installed: skipped")
        return SKIP
    c = Checker()
    for name, (text, _) in FILE_TEXTS.items():
        if not ghdl_verdict(ghdl, name, text, "93"):
            c.fail(name, "GHDL refuses it")
    for name, (text, _) in LEVEL0_FILE_CALLS.items():
        if ghdl_verdict(ghdl, name, text, "87"):
            c.fail(name, "GHDL accepts it as VHDL-87")
    print("%d failures" % c.failures)
    return 1 if c.failures else 0


def main():
    args = sys.argv[1:]
    if len(args) == 6 and args[0] == "tools":
        return check_tools(*args[1:])
    if len(args) == 2 and args[0] == "ghdl":
        return check_ghdl(args[1])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
