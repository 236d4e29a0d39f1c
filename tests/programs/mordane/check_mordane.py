#!/usr/bin/env python3
"""Runs the built mordane on real files in temporary HOX trees and checks its
exit status, its messages on standard error and the unit files it writes.

usage: check_mordane.py MORDANE BUILD_TREE LIBRARY_SOURCES DATA_DIR
BUILD_TREE holds etc/.HOXRC and the analysed STD and IEEE libraries (read,
never written); LIBRARY_SOURCES holds std/STANDARD.vhd.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

BANNER = ("\nVHDL Analyzer (HOX version 2.8)\n"
          "Analyses VHDL-87 and VHDL-93 design units into design libraries.\n"
          "Part of the HOX suite of VHDL tools.\n\n")


def usage(path):
    return ("usage: %s [options] vhdl-files ...\n" % path + "options:\n"
            "  -w lib  - assign working design-library, default is `work'.\n"
            "  -s  0   - apply IEEE Std 1076-1987 rule (default).\n"
            "      1   - apply IEEE Std 1076-1993 rule.\n"
            "      2   - apply IEEE Std 1076.6 rule with upper-case keywords.\n"
            "      3   - apply IEEE Std 1076.6 rule with lower-case keywords.\n"
            "      4   - apply IEEE Std 1076.6 rule with case-insensitive keywords.\n"
            "  -t      - turn off semantic checking.\n"
            "  -v      - turn off verbose mode.\n"
            "  -h      - print help messages.\n")


class Checker:
    def __init__(self, mordane, build, sources, data):
        self.mordane, self.build, self.sources, self.data = mordane, build, sources, data
        self.failures = 0

    def expect(self, what, got, want):
        if got != want:
            self.failures += 1
            print("FAIL %s:\n  got      %r\n  expected %r" % (what, got, want))

    def tree(self):
        """A fresh HOX tree with its own STD, MYLIB and a relative WORK, and a
        run directory holding the fixtures and the work directory."""
        root = tempfile.mkdtemp(prefix="hox_mordane_")
        os.makedirs(os.path.join(root, "etc"))
        for lib in ("std", "mylib", "run/work"):
            os.makedirs(os.path.join(root, lib))
        with open(os.path.join(root, "etc", ".HOXRC"), "w") as f:
            f.write("LIBRARY STD $HOX/std\nLIBRARY MYLIB $HOX/mylib\n"
                    "LIBRARY IEEE %s/lib/ieee\nLIBRARY WORK work\n" % self.build)
        for name in os.listdir(self.data):
            shutil.copy(os.path.join(self.data, name), os.path.join(root, "run"))
        shutil.copy(os.path.join(self.sources, "std", "STANDARD.vhd"), os.path.join(root, "std"))
        return root

    def run(self, root, args, cwd=None):
        env = dict(os.environ, HOX=root)
        return subprocess.run([self.mordane] + args, env=env, capture_output=True, text=True,
                              cwd=cwd or os.path.join(root, "run"))

    def std(self, root):
        """Analyses STANDARD into the tree's STD, from the file's own directory."""
        r = self.run(root, ["-w", "STD", "-s", "1", "STANDARD.vhd"], cwd=os.path.join(root, "std"))
        return r


def saving(text):
    """Messages with the object counts of the Saving lines blanked."""
    return re.sub(r"Saving \d+ objects", "Saving N objects", text)


def units(root, lib):
    d = os.path.join(root, lib)
    return sorted(n for n in os.listdir(d) if not n.endswith(".vhd"))


def check_usage_paths(c):
    """Help, option errors, no file and a level that is not 0 to 4: banner,
    usage, status 1, nothing analysed; a bad level is named on the line
    before the usage."""
    root = c.tree()
    p = c.mordane

    def level(text):
        return "%s: invalid level `%s' for -s: a number from 0 to 4 is expected.\n" % (p, text)

    cases = [
        ([], "", ""),
        (["-h"], "", ""),
        (["-h", "clean.vhd"], "", ""),
        (["-s", "5", "clean.vhd"], "", level("5")),
        (["-s", "9", "-x", "clean.vhd"], "", level("9")),   # reading stops at -s 9
        (["-s", "x", "clean.vhd"], "", level("x")),
        (["-s", "1x", "clean.vhd"], "", level("1x")),
        (["-s", "-1", "clean.vhd"], "", level("-1")),
        (["-s", "", "clean.vhd"], "", level("")),
        (["-x", "clean.vhd"], "%s: invalid option -- 'x'\n" % p, ""),
        (["-w"], "%s: option requires an argument -- 'w'\n" % p, ""),
        (["-t", "-v"], "", ""),
    ]
    for args, diagnostic, reason in cases:
        r = c.run(root, args)
        c.expect("status of %s" % args, r.returncode, 1)
        c.expect("stderr of %s" % args, r.stderr, diagnostic + BANNER + reason + usage(p))
        c.expect("stdout of %s" % args, r.stdout, "")
    c.expect("nothing analysed", units(root, "run/work"), [])


def check_standard(c):
    """STANDARD.vhd analysed into STD from its own directory: no report, one
    unit, status 0."""
    root = c.tree()
    r = c.std(root)
    c.expect("STANDARD status", r.returncode, 0)
    c.expect("STANDARD messages", saving(r.stderr), BANNER +
             "Analyze VHDL File (STANDARD.vhd)\n"
             "... Package declaration, STANDARD\n"
             "    Saving N objects in STD library.\n"
             "File: STANDARD.vhd, Errors: 0\n\n")
    c.expect("STANDARD unit", units(root, "std"), ["STANDARD.if"])
    return root


def check_work_library_and_levels(c):
    """-w mylib saves into MYLIB; -s 4 takes keywords in any case; -s 2 counts
    each keyword that is not upper case."""
    root = check_standard(c)
    r = c.run(root, ["-w", "mylib", "clean.vhd"])
    c.expect("-w status", r.returncode, 0)
    c.expect("-w messages", saving(r.stderr), BANNER +
             "Analyze VHDL File (clean.vhd)\n... Entity declaration, clean\n"
             "    Saving N objects in MYLIB library.\n"
             "File: clean.vhd, Errors: 0\n\n")
    c.expect("-w unit", units(root, "mylib"), ["clean.if"])
    c.expect("-w leaves WORK", units(root, "run/work"), [])

    r = c.run(root, ["-s", "4", "keywords4.vhd"])
    c.expect("-s 4 messages", saving(r.stderr), BANNER +
             "Analyze VHDL File (keywords4.vhd)\n... Entity declaration, Shout\n"
             "    Saving N objects in WORK library.\n"
             "File: keywords4.vhd, Errors: 0\n\n")
    r = c.run(root, ["-s", "2", "keywords4.vhd"])
    bad = re.findall(r"keywords4.vhd\(\d+\): syntatic error: no upper-case keyword `(\w+)'",
                     r.stderr)
    c.expect("-s 2 keyword reports", bad, ["Port", "End"])
    c.expect("-s 2 summary", "File: keywords4.vhd, Errors: 2\n" in r.stderr, True)
    c.expect("-s 2 status", r.returncode, 1)


def check_missing_file(c):
    """The second of three files cannot be opened (missing, or a directory):
    the first is saved, the third untouched, usage follows, status 1."""
    for missing in ("missing.vhd", "adir"):
        root = check_standard(c)
        os.makedirs(os.path.join(root, "run", "adir"))
        r = c.run(root, ["clean.vhd", missing, "designators.vhd"])
        c.expect("%s status" % missing, r.returncode, 1)
        c.expect("%s messages" % missing, saving(r.stderr), BANNER +
                 "Analyze VHDL File (clean.vhd)\n... Entity declaration, clean\n"
                 "    Saving N objects in WORK library.\n"
                 "File: clean.vhd, Errors: 0\n\n"
                 "Error: not opened file (%s)\n" % missing + usage(c.mordane))
        c.expect("%s units" % missing, units(root, "run/work"), ["clean.if"])


def check_errors_and_abandon(c):
    """Three errors then a clean file: counts 3 and 0, nothing of the first
    saved, the clean file's unit saved, status 1. An architecture of a missing entity abandons the rest of
    its file after its first unit was saved. With -t the broken unit is saved."""
    root = check_standard(c)
    r = c.run(root, ["three_errors.vhd", "clean.vhd"])
    c.expect("errors status", r.returncode, 1)
    c.expect("errors messages", saving(r.stderr), BANNER +
             "Analyze VHDL File (three_errors.vhd)\n... Package declaration, broken\n"
             "three_errors.vhd(2): syntactic error: Use symbol `NOSUCH1' without declaration.\n"
             "three_errors.vhd(3): syntactic error: Use symbol `NOSUCH2' without declaration.\n"
             "three_errors.vhd(4): syntactic error: Use symbol `NOSUCH3' without declaration.\n"
             "File: three_errors.vhd, Errors: 3\n\n"
             "Analyze VHDL File (clean.vhd)\n... Entity declaration, clean\n"
             "    Saving N objects in WORK library.\n"
             "File: clean.vhd, Errors: 0\n\n")
    c.expect("errors units", units(root, "run/work"), ["clean.if"])

    r = c.run(root, ["orphan.vhd", "clean.vhd"])
    c.expect("abandon messages", saving(r.stderr), BANNER +
             "Analyze VHDL File (orphan.vhd)\n... Package declaration, first\n"
             "    Saving N objects in WORK library.\n"
             "... Architecture body, rtl\n"
             "orphan.vhd(5): syntactic error: Intermediate file corresponding to an entity "
             "`nosuch' is not in the library `WORK'.\n"
             "File: orphan.vhd, Errors: 1\n\n"
             "Analyze VHDL File (clean.vhd)\n... Entity declaration, clean\n"
             "    Saving N objects in WORK library.\n"
             "File: clean.vhd, Errors: 0\n\n")
    c.expect("abandon units", units(root, "run/work"), ["clean.if", "first.if"])

    r = c.run(root, ["-t", "three_errors.vhd"])
    c.expect("-t saves", "    Saving" in r.stderr and "Errors: 3" in r.stderr, True)
    c.expect("-t units", "broken.if" in units(root, "run/work"), True)


def check_entity_resaved(c):
    """An entity with an error, then its architecture, checking on: neither is
    reported saved, yet the entity's unit is written when the architecture
    starts, naming that architecture."""
    root = check_standard(c)
    r = c.run(root, ["entity_error.vhd"])
    c.expect("re-save no Saving line", "Saving" in r.stderr, False)
    c.expect("re-save units", units(root, "run/work"), ["flawed.if"])
    with open(os.path.join(root, "run", "work", "flawed.if"), "rb") as f:
        header = f.read(512)
    c.expect("re-save names the architecture", b"rtl" in header, True)


def check_failed_save(c):
    """A unit whose file cannot be written (a directory holds its name): the
    save's own report, then "fail to save" naming the unit; the other units
    are saved and no temporary file is left behind."""
    root = check_standard(c)
    work = os.path.join(root, "run", "work")
    with open(os.path.join(root, "run", "units.vhd"), "w") as f:
        f.write("entity e is end e;\narchitecture a of e is begin end a;\n"
                "package p is end p;\n")
    os.makedirs(os.path.join(work, "e__a.if"))
    r = c.run(root, ["-t", "units.vhd"])
    # (the library scan also reports the directory as a unit file it cannot read)
    c.expect("failed save reports", re.findall(r"error: .*", r.stderr)[-2:], [
        "error: File `work/e__a.if' can not be opened to save.",
        "error: fail to save (architecture a of e).",
    ])
    c.expect("failed save units", sorted(os.listdir(work)), ["e.if", "e__a.if", "p.if"])
    c.expect("failed save status", r.returncode, 1)


def check_broken_rule(c):
    """Checking on: a unit that breaks a semantic rule is reported with the
    rule's message and line, and neither it nor the clean unit after it in the
    same file is saved; a legal file saves every unit."""
    root = check_standard(c)
    run = os.path.join(root, "run")
    body = ("entity e is\n    port (a : in bit; y : out bit);\nend e;\n"
            "architecture a of e is\nbegin\n    y <= a;\nend a;\n")
    with open(os.path.join(run, "broken.vhd"), "w") as f:
        f.write("package p is\n    subtype small is integer range 0 to 15;\n"
                "    constant k : small := 20;\nend p;\n"
                "package p2 is\n    constant j : integer := 1;\nend p2;\n")
    with open(os.path.join(run, "legal.vhd"), "w") as f:
        f.write("package q is\n    subtype small is integer range 0 to 15;\n"
                "    constant k : small := 12;\nend q;\n" + body.replace("entity e", "entity f")
                .replace("end e;", "end f;").replace("of e is", "of f is"))
    r = c.run(root, ["broken.vhd"])
    c.expect("broken rule reports", re.findall(r"broken.vhd\(\d+\): .*", r.stderr), [
        "broken.vhd(3): semantic error: Out of constraint denoted at target type by literal.",
        "broken.vhd(3): semantic error: Out of constraint of constant `k' by value of default expression.",
    ])
    c.expect("broken rule summary", "File: broken.vhd, Errors: 2\n" in r.stderr, True)
    c.expect("broken rule saves nothing", units(root, "run/work"), [])
    r = c.run(root, ["legal.vhd"])
    c.expect("legal file status", r.returncode, 0)
    c.expect("legal file reports", re.findall(r"legal.vhd\(\d+\): .*", r.stderr), [])
    c.expect("legal file saves every unit", units(root, "run/work"), ["f.if", "f__a.if", "q.if"])


def check_instances(c):
    """VHDL-93 direct instantiation of an entity with an architecture, checking
    on: the architecture in the library binds without a report and its port
    map passes the check; one that is not there is "Name must be an entity of
    specified class." and keeps the architecture from being saved."""
    root = check_standard(c)
    r = c.run(root, ["-s", "1", "instances.vhd"])
    c.expect("instances reports", re.findall(r"instances.vhd\(\d+\): .*", r.stderr), [
        "instances.vhd(17): syntactic error: Name must be an entity of specified class."])
    c.expect("instances summary", "File: instances.vhd, Errors: 1\n" in r.stderr, True)
    c.expect("instances units", units(root, "run/work"), ["leaf.if", "leaf__rtl.if", "top.if"])


def check_bindings(c):
    """Checking on: components bound by a configuration specification and a
    configuration declaration, generic and port maps by name and position, and
    an instance of a configuration whose port map names its entity's ports:
    no report, every unit saved, the entity's unit naming its architecture.
    Bindings and instances that name nothing of their class are reported and
    the architecture holding them is not saved."""
    root = check_standard(c)
    r = c.run(root, ["-s", "1", "bindings.vhd"])
    c.expect("bindings messages", saving(r.stderr), BANNER +
             "Analyze VHDL File (bindings.vhd)\n"
             "... Entity declaration, cell\n    Saving N objects in WORK library.\n"
             "... Architecture body, rtl\n    Saving N objects in WORK library.\n"
             "... Configuration declaration, cell_conf\n    Saving N objects in WORK library.\n"
             "... Entity declaration, board\n    Saving N objects in WORK library.\n"
             "... Architecture body, s\n    Saving N objects in WORK library.\n"
             "... Configuration declaration, board_conf\n    Saving N objects in WORK library.\n"
             "File: bindings.vhd, Errors: 0\n\n")
    c.expect("bindings units", units(root, "run/work"),
             ["board.if", "board__s.if", "board_conf.if", "cell.if", "cell__rtl.if", "cell_conf.if"])
    with open(os.path.join(root, "run", "work", "cell.if"), "rb") as f:
        c.expect("bound entity names its architecture", b"rtl" in f.read(512), True)
    ghdl = shutil.which("ghdl")
    if ghdl:
        run = os.path.join(root, "run")
        g = subprocess.run([ghdl, "-a", "--std=93c", "--workdir=" + run, "bindings.vhd"],
                           cwd=run, capture_output=True, text=True)
        c.expect("GHDL on bindings.vhd", (g.returncode, g.stderr), (0, ""))

    r = c.run(root, ["-s", "1", "badbinding.vhd"])
    c.expect("bad bindings reports", re.findall(r"badbinding.vhd\(\d+\): .*", r.stderr), [
        "badbinding.vhd(17): syntactic error: Illegal symbol `nosuch' of the suffix of expanded name.",
        "badbinding.vhd(17): syntactic error: Name is illegal for denoting a design entity.",
        "badbinding.vhd(21): syntactic error: Name must be an entity of specified class.",
    ])
    c.expect("bad bindings summary", "File: badbinding.vhd, Errors: 3\n" in r.stderr, True)
    c.expect("bad bindings status", r.returncode, 1)
    c.expect("bad bindings units", "holder__s.if" in units(root, "run/work"), False)


def check_designators(c):
    """Operator and identifier designators are stored as written."""
    root = check_standard(c)
    c.run(root, ["designators.vhd"])
    with open(os.path.join(root, "run", "work", "ops.if"), "rb") as f:
        data = f.read()
    c.expect("lower-case operator kept", (b'"and"' in data, b'"AND"' in data), (True, False))
    c.expect("identifier kept", (b"MixedCase" in data, b"MIXEDCASE" in data), (True, False))


def check_ieee_designs(c):
    """Designs on the build tree's IEEE library, in VHDL-87 and -93, analyse
    with no error; GHDL takes them too when it is installed."""
    root = c.tree()
    with open(os.path.join(root, "etc", ".HOXRC"), "w") as f:
        f.write("LIBRARY STD %s/lib/std\nLIBRARY IEEE %s/lib/ieee\nLIBRARY WORK work\n"
                % (c.build, c.build))
    for level, name in (("0", "counter87.vhd"), ("1", "counter93.vhd")):
        r = c.run(root, ["-s", level, name])
        c.expect("%s status" % name, r.returncode, 0)
        c.expect("%s clean" % name, "File: %s, Errors: 0\n" % name in r.stderr, True)
        c.expect("%s reports" % name, re.findall(r"error:.*", r.stderr), [])
    c.expect("IEEE design units", units(root, "run/work"),
             ["counter.if", "counter__rtl.if", "reg.if", "reg__rtl.if"])
    ghdl = shutil.which("ghdl")
    if ghdl:
        run = os.path.join(root, "run")
        for std, name in (("87", "counter87.vhd"), ("93c", "counter93.vhd")):
            g = subprocess.run([ghdl, "-a", "--std=" + std, "--workdir=" + run, name],
                               cwd=run, capture_output=True, text=True)
            c.expect("GHDL on %s" % name, (g.returncode, g.stderr), (0, ""))


def pelloc_dump(c, root, cwd, unit):
    """pelloc's dump of a unit of the work library of `cwd`, its source path
    blanked."""
    pelloc = os.path.join(os.path.dirname(os.path.dirname(c.mordane)), "tools", "pelloc")
    r = subprocess.run([pelloc] + unit, env=dict(os.environ, HOX=root), cwd=cwd,
                       capture_output=True, text=True)
    return r.returncode, re.sub(r"spath +: .*", "spath", r.stdout)


def check_units_read_back(c):
    """A file of units that name units analysed before other units came
    between (a second architecture, a package body, instances and a
    configuration): mordane keeps only the units it still needs in memory and
    reads the others back from the library. Every unit must come out as when
    each is analysed in a run of its own (the units split into files at the
    same lines; a unit's context clause takes the line of its first word, or
    1 for the first unit of a file, so each file but the first starts with a
    small package of its own)."""
    root = check_standard(c)
    run = os.path.join(root, "run")
    r = c.run(root, ["-s", "1", "reload.vhd"])
    c.expect("read back status", r.returncode, 0)
    c.expect("read back reports", re.findall(r"error:.*", r.stderr), [])
    c.expect("read back summary", "File: reload.vhd, Errors: 0\n" in r.stderr, True)
    names = units(root, "run/work")
    c.expect("read back units", names, [
        "leaf.if", "leaf__first.if", "leaf__second.if", "other.if", "other__rtl.if", "p.if",
        "p__p.if", "top.if", "top__rtl.if", "top_conf.if"])
    apart = os.path.join(run, "apart")
    os.makedirs(os.path.join(apart, "work"))
    with open(os.path.join(run, "reload.vhd")) as f:
        parts = f.read().split("-- unit\n")
    line = 0
    for i, part in enumerate(parts):
        name = "u%02d.vhd" % i
        with open(os.path.join(apart, name), "w") as f:
            f.write("package pad%02d is end pad%02d;\n" % (i, i) + "\n" * (line - 1) + part
                    if i else part)
        line += part.count("\n") + 1
        r = c.run(root, ["-s", "1", name], cwd=apart)
        c.expect("%s alone" % name, (r.returncode, re.findall(r"error:.*", r.stderr)), (0, []))
    c.expect("units alone", [n for n in units(root, "run/apart/work") if not n.startswith("pad")],
             names)
    for name in names:
        unit = name[:-3].split("__")
        c.expect("%s as when alone" % name, pelloc_dump(c, root, run, unit),
                 pelloc_dump(c, root, apart, unit))
    ghdl = shutil.which("ghdl")
    if ghdl:
        g = subprocess.run([ghdl, "-a", "--std=93c", "--workdir=" + run, "reload.vhd"],
                           cwd=run, capture_output=True, text=True)
        c.expect("GHDL on reload.vhd", (g.returncode, g.stderr), (0, ""))


def check_setup_faults(c):
    """Faults of the setup are no fault of the source file: reported under the
    program's name without a line, status 1, nothing analysed. A missing
    configuration file is "not found", a missing library directory is named
    by its full path."""
    prog = os.path.basename(c.mordane)
    root = check_standard(c)
    run = os.path.join(root, "run")
    env = {k: v for k, v in os.environ.items() if k != "HOX"}
    r = subprocess.run([c.mordane, "clean.vhd"], env=env, capture_output=True, text=True, cwd=run)
    c.expect("HOX unset", (r.returncode, r.stderr[len(BANNER):]),
             (1, "Analyze VHDL File (clean.vhd)\n"
                 "%s: fatal error: Variable `HOX' should be defined.\n" % prog))

    bare = tempfile.mkdtemp(prefix="hox_mordane_bare_")
    r = subprocess.run([c.mordane, "clean.vhd"], env=dict(os.environ, HOX=bare),
                       capture_output=True, text=True, cwd=run)
    c.expect("no configuration file", (r.returncode, r.stderr[len(BANNER):]),
             (1, "Analyze VHDL File (clean.vhd)\n"
                 "%s: fatal error: Configuration file `%s/etc/.HOXRC' is not found.\n" % (prog, bare)))
    os.makedirs(os.path.join(bare, "etc", ".HOXRC"))
    r = subprocess.run([c.mordane, "clean.vhd"], env=dict(os.environ, HOX=bare),
                       capture_output=True, text=True, cwd=run)
    c.expect("unreadable configuration file", (r.returncode, r.stderr[len(BANNER):]),
             (1, "Analyze VHDL File (clean.vhd)\n"
                 "%s: fatal error: `%s/etc/.HOXRC' is a corrupted file.\n" % (prog, bare)))
    shutil.rmtree(bare)

    shutil.rmtree(os.path.join(run, "work"))
    r = c.run(root, ["clean.vhd"])
    c.expect("missing work directory", (r.returncode, r.stderr[len(BANNER):]),
             (1, "Analyze VHDL File (clean.vhd)\n"
                 "%s: fatal error: Directory `%s/work' of library `WORK' does not exist; "
                 "create it first.\n" % (prog, os.path.realpath(run))))


def main():
    c = Checker(*sys.argv[1:5])
    for check in (check_usage_paths, check_work_library_and_levels, check_missing_file,
                  check_errors_and_abandon, check_entity_resaved, check_failed_save, check_broken_rule, check_instances, check_bindings, check_designators,
                  check_ieee_designs, check_units_read_back, check_setup_faults):
        check(c)
    print("%d failure(s)" % c.failures)
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
