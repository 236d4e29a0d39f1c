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
    saved, and the entity is not written when the architecture starts either,
    since the file already has an error."""
    root = check_standard(c)
    r = c.run(root, ["entity_error.vhd"])
    c.expect("re-save no Saving line", "Saving" in r.stderr, False)
    c.expect("re-save units", units(root, "run/work"), [])


def header_sname(path):
    """The secondary name in a unit file's header."""
    with open(path, "rb") as f:
        header = f.read(512)
    strings = header[4:].split(b"\0")
    # version, notice, kind byte with the primary name, then the secondary
    # name after its mark byte
    return strings[3][1:].decode()


def body(path):
    with open(path, "rb") as f:
        return f.read()[512:]


def tool(c, name):
    return os.path.join(os.path.dirname(os.path.dirname(c.mordane)), "tools", name)


def check_resave_rules(c):
    """The entity's file names its latest architecture. A package that fails
    its check, then an entity that uses it and the entity's architecture, in
    one file: nothing of the file is saved, and every unit the run saved loads
    (pelloc) and regenerates text GHDL accepts (tarbo). An entity with its
    architecture in one file is written once with the architecture's name,
    with the same bytes as when the two come in two runs; an error between
    them keeps the name the entity had at its end; an entity followed by a
    unit that ends the run with too many errors is still written."""
    root = check_standard(c)
    run = os.path.join(root, "run")
    work = os.path.join(run, "work")
    sources = {
        "failed.vhd": "package ok is\n    constant one : integer := 1;\nend ok;\n"
                      "package p is\n    subtype small is integer range 0 to 15;\n"
                      "    constant k : small := 20;\nend p;\n"
                      "use work.p.all;\nentity e is\n    port (a : in bit);\nend e;\n"
                      "architecture a of e is\nbegin\nend a;\n",
        "pair.vhd": "entity pe is\n    port (a : in bit; y : out bit);\nend pe;\n"
                    "architecture rtl of pe is\nbegin\n    y <= a;\nend rtl;\n",
        "entity_only.vhd": "entity pe is\n    port (a : in bit; y : out bit);\nend pe;\n",
        "arch_only.vhd": "architecture rtl of pe is\nbegin\n    y <= a;\nend rtl;\n",
        "between.vhd": "package first is\nend first;\n"
                       "entity be is\n    port (a : in bit);\nend be;\n"
                       "package bad is\n    constant k : nosuch := 1;\nend bad;\n"
                       "architecture rtl of be is\nbegin\nend rtl;\n",
        "many.vhd": "package first is\nend first;\nentity me is\nend me;\npackage bad is\n" +
                    "".join("    constant k%d : nosuch := 1;\n" % i for i in range(14)) +
                    "end bad;\n",
    }
    for name, text in sources.items():
        with open(os.path.join(run, name), "w") as f:
            f.write(text)

    r = c.run(root, ["failed.vhd"])
    c.expect("failed package: units", units(root, "run/work"), ["ok.if"])
    c.expect("failed package: no Saving of e", r.stderr.count("    Saving"), 1)
    for name in units(root, "run/work"):
        p = subprocess.run([tool(c, "pelloc"), name[:-3]], env=dict(os.environ, HOX=root),
                           cwd=run, capture_output=True, text=True)
        c.expect("pelloc %s" % name, (p.returncode, "error" in p.stderr), (0, False))
        t = subprocess.run([tool(c, "tarbo"), name[:-3]], env=dict(os.environ, HOX=root),
                           cwd=run, capture_output=True, text=True)
        c.expect("tarbo %s" % name, t.returncode, 0)
        ghdl = shutil.which("ghdl")
        if ghdl:
            regenerated = os.path.join(run, "regenerated.vhd")
            with open(regenerated, "w") as f:
                f.write(t.stdout)
            g = subprocess.run([ghdl, "-a", "--std=93c", "--workdir=" + run, regenerated],
                               cwd=run, capture_output=True, text=True)
            c.expect("GHDL on tarbo %s" % name, (g.returncode, g.stderr), (0, ""))

    shutil.rmtree(work)
    os.makedirs(work)
    r = c.run(root, ["pair.vhd"])
    c.expect("pair: units", units(root, "run/work"), ["pe.if", "pe__rtl.if"])
    c.expect("pair: entity names its architecture", header_sname(os.path.join(work, "pe.if")),
             "rtl")
    together = body(os.path.join(work, "pe.if"))
    shutil.rmtree(work)
    os.makedirs(work)
    c.run(root, ["entity_only.vhd"])
    c.expect("entity alone names nothing", header_sname(os.path.join(work, "pe.if")), "")
    c.run(root, ["arch_only.vhd"])
    c.expect("two runs: entity names its architecture", header_sname(os.path.join(work, "pe.if")),
             "rtl")
    c.expect("pair: same entity file as in two runs", body(os.path.join(work, "pe.if")), together)

    r = c.run(root, ["between.vhd"])
    c.expect("error between: units", "be.if" in units(root, "run/work"), True)
    c.expect("error between: the entity keeps its name",
             header_sname(os.path.join(work, "be.if")), "")

    r = c.run(root, ["many.vhd"])
    c.expect("too many errors: the run ends", r.returncode != 0, True)
    c.expect("too many errors: the entity before is written", "me.if" in units(root, "run/work"),
             True)
    p = subprocess.run([tool(c, "pelloc"), "me"], env=dict(os.environ, HOX=root), cwd=run,
                       capture_output=True, text=True)
    c.expect("too many errors: the entity loads", (p.returncode, "error" in p.stderr), (0, False))


def check_library_read_lazily(c):
    """A damaged unit file and a unit file renamed from another unit's sit in
    the work library: a run that never names them reports nothing about
    them; naming the damaged one reports the failed read, and the renamed one
    is not found under its file name."""
    root = check_standard(c)
    run = os.path.join(root, "run")
    work = os.path.join(run, "work")
    with open(os.path.join(run, "kept.vhd"), "w") as f:
        f.write("package kept is\n    constant one : integer := 1;\nend kept;\n")
    c.run(root, ["kept.vhd"])
    with open(os.path.join(work, "junk.if"), "wb") as f:
        f.write(b"this is no unit file")
    shutil.copy(os.path.join(work, "kept.if"), os.path.join(work, "renamed.if"))
    with open(os.path.join(run, "user.vhd"), "w") as f:
        f.write("use work.kept.all;\npackage user is\n    constant two : integer := one + one;\n"
                "end user;\n")
    with open(os.path.join(run, "junk_user.vhd"), "w") as f:
        f.write("use work.junk.all;\npackage ju is\nend ju;\n")
    with open(os.path.join(run, "renamed_user.vhd"), "w") as f:
        f.write("use work.renamed.all;\npackage ru is\nend ru;\n")
    r = c.run(root, ["user.vhd"])
    c.expect("unnamed files: no report", re.findall(r"error:.*", r.stderr), [])
    c.expect("unnamed files: saved", "user.if" in units(root, "run/work"), True)
    r = c.run(root, ["junk_user.vhd"])
    c.expect("damaged file named: reported", re.findall(r"error: Failure while loading.*",
                                                        r.stderr),
             ["error: Failure while loading VIF file `work/junk.if'. It does not seem to be "
              "the version 2.8. That should be reanalyzed."])
    c.expect("damaged file named: not saved", "ju.if" in units(root, "run/work"), False)
    r = c.run(root, ["renamed_user.vhd"])
    c.expect("renamed file named: not found", "Failure while loading" in r.stderr, False)
    c.expect("renamed file named: reported", "error" in r.stderr, True)
    c.expect("renamed file named: not saved", "ru.if" in units(root, "run/work"), False)
    # A damaged file whose name differs from kept.if in letter case alone:
    # a run that names only its own units never lists the library and reports
    # nothing; one that names kept lists it and reports the damaged twin once,
    # an error of that run.
    with open(os.path.join(work, "KEPT.if"), "wb") as f:
        f.write(b"this is no unit file either")
    with open(os.path.join(run, "alone.vhd"), "w") as f:
        f.write("package alone is\n    constant three : integer := 3;\nend alone;\n"
                "package body alone is\nend alone;\n")
    r = c.run(root, ["alone.vhd"])
    c.expect("own units only: no report", re.findall(r"error:.*", r.stderr), [])
    c.expect("own units only: saved", [n for n in units(root, "run/work") if n.startswith("alone")],
             ["alone.if", "alone__alone.if"])
    r = c.run(root, ["user.vhd"])
    c.expect("library listed: damaged twin reported once",
             re.findall(r"error:.*", r.stderr),
             ["error: Failure while loading VIF file `work/KEPT.if'. It does not seem to be "
              "the version 2.8. That should be reanalyzed."])
    c.expect("library listed: status", r.returncode, 1)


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


def check_standard_then_design(c):
    """STANDARD.vhd and a design that names STANDARD's declarations in every
    way the front end asks for them (conditions, delays, report and severity,
    exponents, the implicit operators of its enumeration type) analysed in one
    run: the declarations found after STANDARD was analysed and saved in the
    same run are the saved ones, so every unit is as when each file has a run
    of its own."""
    files = ["STANDARD.vhd", "standard_user.vhd"]
    roots, results = [], []
    for together in (True, False):
        root = c.tree()
        std = os.path.join(root, "std")
        shutil.copy(os.path.join(c.data, "standard_user.vhd"), std)
        if together:
            r = c.run(root, ["-w", "STD", "-s", "1"] + files, cwd=std)
            results.append((r.returncode, saving(r.stderr)))
        else:
            for name in files:
                r = c.run(root, ["-w", "STD", "-s", "1", name], cwd=std)
                results.append((r.returncode, saving(r.stderr)))
        roots.append(root)
    c.expect("one run status", results[0][0], 0)
    c.expect("one run messages", results[0][1],
             results[1][1] + results[2][1][len(BANNER):])
    names = units(roots[0], "std")
    c.expect("one run units", names,
             ["STANDARD.if", "standard_user.if", "standard_user__rtl.if"])
    for name in names:
        c.expect("%s as in runs of their own" % name, body(os.path.join(roots[0], "std", name)),
                 body(os.path.join(roots[1], "std", name)))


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


def header_count(path):
    """The node count in a unit file's header: after the magic word, the
    version and notice strings, the kind byte and four name strings."""
    with open(path, "rb") as f:
        header = f.read(512)
    at = 4
    for i in range(6):
        at = header.index(b"\0", at) + 1
        if i == 1:
            at += 1  # the kind byte after the notice
    return int.from_bytes(header[at:at + 4], "big", signed=True)


def check_saving_lines(c):
    """Each Saving line gives the node count its unit file's header holds and
    the work library's name, whatever the length of the name: one that
    fills the line's buffer exactly, one a character longer and a much
    longer one are all written whole."""
    root = check_standard(c)
    for length in (5, 212, 213, 300):
        name = ("w%d" % length).ljust(length, "x")
        directory = os.path.join(root, "lib%d" % length)
        os.makedirs(directory)
        with open(os.path.join(root, "etc", ".HOXRC"), "a") as f:
            f.write("LIBRARY %s %s\n" % (name, directory))
        r = c.run(root, ["-w", name, "-s", "1", "counter93.vhd", "clean.vhd"])
        what = "Saving lines, library name of %d" % length
        c.expect(what + " status", r.returncode, 0)
        lines = re.findall(r"    Saving .*\n", r.stderr)
        counts = sorted(header_count(os.path.join(directory, unit))
                        for unit in units(root, "lib%d" % length))
        c.expect(what, sorted(lines), sorted("    Saving %d objects in %s library.\n"
                                             % (n, name.upper()) for n in counts))


def check_use_clauses(c):
    """Units one after another in one run, each seeing what its own use
    clauses make visible and nothing that those of the unit before it did: a
    name of a package a unit does not use, or of one it uses for one name
    only, is reported. A package analysed again in a later file of the run is
    seen with its new declarations and without its old ones."""
    root = check_standard(c)
    r = c.run(root, ["-s", "1", "use_clauses.vhd", "use_clauses_again.vhd"])
    c.expect("use clauses reports", re.findall(r"use_clauses\w*.vhd\(\d+\): .*", r.stderr), [
        "use_clauses.vhd(35): syntactic error: Use symbol `k2' without declaration.",
        "use_clauses.vhd(40): syntactic error: Use symbol `k1' without declaration.",
        "use_clauses_again.vhd(7): syntactic error: Use symbol `k2' without declaration.",
    ])
    c.expect("use clauses status", r.returncode, 1)
    c.expect("use clauses units", units(root, "run/work"),
             ["e1.if", "e2.if", "e3.if", "e3__a.if", "p1.if", "p2.if"])


def check_operators_of_packages(c):
    """Operators that units see through their use clauses, unit after unit in
    one run: a unit that declares an operator of its own sees it beside the
    package's, one whose clauses name no such operator reports the operands,
    and a package analysed again in a later file of the run is seen without
    the operator it no longer declares."""
    root = check_standard(c)
    r = c.run(root, ["-s", "1", "operators.vhd", "operators_again.vhd"])
    c.expect("operators reports", re.findall(r"operators\w*.vhd\(\d+\): .*", r.stderr), [
        "operators.vhd(50): syntactic error: Type mismatch on operands of `+' operator.",
        "operators_again.vhd(14): syntactic error: Type mismatch on operands of `+' operator.",
    ])
    c.expect("operators status", r.returncode, 1)
    c.expect("operators units", units(root, "run/work"),
             ["adder1.if", "adder1__rtl.if", "adder2.if", "adder2__rtl.if", "adder3.if",
              "adder4.if", "ops.if", "ops__ops.if"])


def check_assignment_targets(c):
    """Targets of signal and variable assignments, each resolved once without a
    type and once against it: a signal read inside a pure function, a constant,
    an undeclared name reported once per waveform element, a value of the
    wrong type, and the ones that are fine; the units are saved (status 1)."""
    root = check_standard(c)
    r = c.run(root, ["-s", "1", "targets.vhd"])
    c.expect("targets status", r.returncode, 1)
    target = ("semantic error: Target must denote a %s%s. If the target is in the form of an "
              "aggregate, the expression of each element association should be a locally static "
              "%s name. And the element association cannot contains an Others choice or a choice "
              "that is a discrete range.\n")
    c.expect("targets messages", saving(r.stderr), BANNER +
             "Analyze VHDL File (targets.vhd)\n... Entity declaration, targets\n"
             "    Saving N objects in WORK library.\n"
             "... Architecture body, rtl\n"
             "targets.vhd(11): syntactic error: A signal or variable `s' was not declared "
             "within subprogram region.\n"
             "targets.vhd(18): syntactic error: Use symbol `nosuch' without declaration.\n"
             "targets.vhd(18): syntactic error: Use symbol `nosuch' without declaration.\n"
             "targets.vhd(28): syntactic error: Use symbol `undeclared' without declaration.\n"
             "targets.vhd(29): syntactic error: Name `'1'' is not of the requried type.\n"
             "targets.vhd(11): " + target % ("signal", " for which writing is permitted", "signal") +
             "targets.vhd(17): " + target % ("signal", " permitted writing", "signal") +
             "targets.vhd(18): " + target % ("signal", " permitted writing", "signal") +
             "targets.vhd(27): " + target % ("variable", " for which writing is permitted",
                                             "variable") +
             "File: targets.vhd, Errors: 9\n\n")
    c.expect("targets units", units(root, "run/work"), ["targets.if"])


def main():
    c = Checker(*sys.argv[1:5])
    for check in (check_usage_paths, check_work_library_and_levels, check_missing_file,
                  check_errors_and_abandon, check_entity_resaved, check_resave_rules,
                  check_library_read_lazily, check_failed_save, check_broken_rule,
                  check_instances, check_bindings, check_designators,
                  check_ieee_designs, check_units_read_back, check_standard_then_design,
                  check_setup_faults, check_use_clauses, check_operators_of_packages,
                  check_assignment_targets, check_saving_lines):
        check(c)
    print("%d failure(s)" % c.failures)
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
