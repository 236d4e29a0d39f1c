#!/usr/bin/env python3
"""Runs the built tessaly on real files in temporary HOX trees and checks its
exit status, its messages on standard error, the unit files it writes and the
dependency records of the work library.

usage: check_tessaly.py [--ghdl] TESSALY TARBO PELLOC BUILD_TREE LIBRARY_SOURCES DATA_DIR
With --ghdl, GHDL judges the fixtures and the VHDL text written back from
units with dummy subtypes (exit status 77 when GHDL is not installed).
BUILD_TREE holds the analysed IEEE library (read, never written);
LIBRARY_SOURCES holds std/STANDARD.vhd, analysed as standard.vhd into each
tree's own STD; DATA_DIR holds the VHDL fixtures.
"""
import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile

BANNER = ("\nIncremental VHDL Analyzer (HOX version 2.8)\n\n"
          "Analyses VHDL-87 and VHDL-93 design units into design libraries,\n"
          "keeping the dependency records of the work library.\n\n\n")


def usage(path):
    return ("Usage: %s [options] VHDL_sources ...\n" % path +
            "\noptions:\n"
            "\t-w LIB : assign working design library. [default WORK]\n"
            "\t-s     : apply VHDL'93 specification. [not default]\n"
            "\t-t     : turn off semantic checking.\n"
            "\t-v     : turn off verbose mode.\n"
            "\t-h     : print help messages.\n")


class Checker:
    def __init__(self, tessaly, tarbo, pelloc, build, sources, data):
        self.tessaly, self.tarbo, self.pelloc = tessaly, tarbo, pelloc
        self.build, self.sources, self.data = build, sources, data
        self.failures = 0
        self.template = None

    def expect(self, what, got, want):
        if got != want:
            self.failures += 1
            print("FAIL %s:\n  got      %r\n  expected %r" % (what, got, want))

    def tree(self):
        """A fresh HOX tree: its own STD analysed by tessaly from standard.vhd,
        IEEE of the build tree, MYLIB, and WORK as run/work; the fixtures in
        run/. The first tree is made once and copied."""
        if self.template is None:
            root = tempfile.mkdtemp(prefix="hox_tessaly_")
            os.makedirs(os.path.join(root, "etc"))
            for lib in ("std", "mylib", "run/work"):
                os.makedirs(os.path.join(root, lib))
            with open(os.path.join(root, "etc", ".HOXRC"), "w") as f:
                f.write("LIBRARY STD $HOX/std\nLIBRARY MYLIB $HOX/mylib\n"
                        "LIBRARY IEEE %s/lib/ieee\nLIBRARY WORK work\n" % self.build)
            shutil.copy(os.path.join(self.sources, "std", "STANDARD.vhd"),
                        os.path.join(root, "std", "standard.vhd"))
            r = self.run(root, ["-w", "std", "-s", "standard.vhd"], cwd=os.path.join(root, "std"))
            self.expect("STANDARD status", r.returncode, 0)
            self.expect("STANDARD summary", r.stderr.endswith("standard.vhd: errors: 0\n\n"), True)
            self.template = root
        root = tempfile.mkdtemp(prefix="hox_tessaly_")
        shutil.rmtree(root)
        shutil.copytree(self.template, root)
        for name in os.listdir(self.data):
            if os.path.isfile(os.path.join(self.data, name)):
                shutil.copy(os.path.join(self.data, name), os.path.join(root, "run"))
        return root

    def run(self, root, args, cwd=None):
        env = dict(os.environ, HOX=root)
        r = subprocess.run([self.tessaly] + args, env=env, capture_output=True, text=True,
                           cwd=cwd or os.path.join(root, "run"))
        # A sanitizer build reports its findings on standard error.
        self.expect("sanitizer reports of %s" % args,
                    re.findall(r".*(?:runtime error:|AddressSanitizer).*", r.stderr), [])
        return r

    def tool(self, tool, root, primary, secondary=None, lib="WORK"):
        """What a unit tool writes from a stored unit; it must load cleanly."""
        env = dict(os.environ, HOX=root)
        args = [tool, "-w", lib, primary] + ([secondary] if secondary else [])
        r = subprocess.run(args, env=env, capture_output=True, text=True,
                           cwd=os.path.join(root, "run"))
        self.expect("%s status for %s" % (os.path.basename(tool), args[3:]), r.returncode, 0)
        self.expect("%s reports for %s" % (os.path.basename(tool), args[3:]),
                    re.findall(r".*error.*", r.stderr), [])
        return r.stdout

    def text(self, root, primary, secondary=None, lib="WORK"):
        """The VHDL text tarbo writes back from a stored unit."""
        return self.tool(self.tarbo, root, primary, secondary, lib).strip() + "\n"

    def dump(self, root, primary, secondary=None, lib="WORK"):
        return self.tool(self.pelloc, root, primary, secondary, lib)

    def all_load(self, root, directory, lib="WORK"):
        """Every unit file of a library loads, and its names are upper case."""
        for name in files(directory):
            if not name.endswith(".if"):
                continue
            unit = name[:-3].split("__")
            self.expect("upper-case file name %s" % name, name[:-3], name[:-3].upper())
            self.text(root, *unit, lib=lib)


def write(root, name, text):
    with open(os.path.join(root, "run", name), "w") as f:
        f.write(text)


def work(root, *name):
    return os.path.join(root, "run", "work", *name)


def files(directory):
    return sorted(n for n in os.listdir(directory) if not n.endswith(".vhd"))


def record(c, path):
    """The names of a record, sorted; its count line must match them. A
    missing record is a failure (and reads as None)."""
    if not os.path.exists(path):
        c.expect("record %s exists" % path, False, True)
        return None
    with open(path) as f:
        lines = f.read().split("\n")
    c.expect("record %s ends with a line feed" % path, lines[-1], "")
    lines = lines[:-1]
    c.expect("count line of %s" % path, lines[0] if lines else None, str(len(lines) - 1))
    return sorted(lines[1:])


def read(path):
    if not os.path.exists(path):
        return None
    with open(path) as f:
        return f.read()


def saving(text):
    """Messages with the object counts of the saved lines blanked."""
    return re.sub(r"==> `\d+'", "==> `N'", text)


def check_usage_paths(c):
    """Help, option errors and no file: banner and usage on standard error,
    status 1, nothing on standard output, nothing analysed."""
    root = c.tree()
    p = c.tessaly
    cases = [
        ([], ""),
        (["-h"], ""),
        (["-h", "p.vhd"], ""),
        (["-x", "p.vhd"], "%s: invalid option -- 'x'\n" % p),
        (["-w"], "%s: option requires an argument -- 'w'\n" % p),
        (["-t", "-v", "-s"], ""),
    ]
    for args, diagnostic in cases:
        r = c.run(root, args)
        c.expect("status of %s" % args, r.returncode, 1)
        c.expect("stderr of %s" % args, r.stderr, diagnostic + BANNER + usage(p))
        c.expect("stdout of %s" % args, r.stdout, "")
    c.expect("nothing analysed", files(work(root)), [])


def check_file_not_opened(c):
    """The second file cannot be opened: the first is analysed with its
    records, then the not-opened text and the usage, status 1, and the
    end-of-run step does not touch analyzed.file."""
    root = c.tree()
    with open(work(root, "analyzed.file"), "w") as f:
        f.write("1\nold\n")
    r = c.run(root, ["p.vhd", "missing.vhd", "d.vhd"])
    c.expect("not opened status", r.returncode, 1)
    c.expect("not opened messages", saving(r.stderr), BANNER +
             "Analyze VHDL file (p.vhd)\n"
             "\tPackage declaration `P'\n"
             "\t\t==> `N' objects are saved at `WORK' library.\n"
             "\np.vhd: errors: 0\n\n"
             "error: not opened file (missing.vhd)\n\n" + usage(c.tessaly))
    c.expect("not opened units", files(work(root)),
             ["P.dep", "P.if", "P.ref", "P.use", "analyzed.file"])
    c.expect("not opened analyzed.file", read(work(root, "analyzed.file")), "1\nold\n")
    c.expect("not opened stdout", r.stdout, "")


def check_undefined_library(c):
    """A work library that the configuration does not define ends the run
    with status 1 when the first unit starts."""
    root = c.tree()
    r = c.run(root, ["-w", "nolib", "p.vhd"])
    c.expect("undefined library status", r.returncode, 1)
    c.expect("undefined library report",
             "Design library `NOLIB' is not defined in the configuration file `.hoxrc'." in r.stderr,
             True)
    c.expect("undefined library writes nothing", files(work(root)), [])


def check_upper_case(c):
    """Identifiers are stored and quoted in upper case; a unit before a
    syntax error is stored; the summary counts the error."""
    root = c.tree()
    write(root, "foo.vhd", "entity Foo is\nend Foo;\n"
          "architecture rtl of foo is\nbegin\n    bar baz;\nend rtl;\n")
    r = c.run(root, ["foo.vhd"])
    c.expect("upper case status", r.returncode, 1)
    c.expect("upper case messages", saving(r.stderr), BANNER +
             "Analyze VHDL file (foo.vhd)\n"
             "\tEntity declaration `FOO'\n"
             "\t\t==> `N' objects are saved at `WORK' library.\n"
             "\tArchitecture body `RTL'\n"
             "foo.vhd(5): syntatic error: parse error before `BAZ'.\n"
             "\nfoo.vhd: errors: 1\n\n")
    c.expect("upper case units", [n for n in files(work(root)) if n.endswith(".if")],
             ["FOO.if"])
    c.expect("upper case text", c.text(root, "foo"), "entity FOO is\nend FOO;\n")


def check_groups(c):
    """With -s, a group declaration is accepted in an architecture and is a
    syntax error in a configuration."""
    root = c.tree()
    r = c.run(root, ["-s", "groups.vhd"])
    c.expect("groups status", r.returncode, 1)
    errors = re.findall(r"groups\.vhd\(\d+\): .*", r.stderr)
    c.expect("groups errors", errors,
             ["groups.vhd(11): syntatic error: parse error before `GROUP'."])
    c.expect("groups architecture saved", os.path.exists(work(root, "G__A.if")), True)
    c.expect("groups summary", "groups.vhd: errors: 1\n" in r.stderr, True)


def check_standard_file(c):
    """Only a file named exactly standard.vhd goes without the implicit use
    of STD.STANDARD: in STANDARD.vhd, BIT is known."""
    root = c.tree()
    text = "package q is\n    constant k : bit := '1';\nend q;\n"
    for name, errors in (("standard.vhd", 1), ("STANDARD.vhd", 0), ("q.vhd", 0)):
        write(root, name, text)
        r = c.run(root, ["-t", name])
        c.expect("standard file %s" % name, "%s: errors: %d\n" % (name, errors) in r.stderr, True)


def check_use_clauses(c):
    """Two-part use clauses and other libraries: only the work library's units
    are recorded, never a library's name."""
    root = c.tree()
    write(root, "uses.vhd",
          "use work.all;\npackage a is\nend a;\n"
          "use work.p;\npackage b is\nend b;\n"
          "library ieee;\nuse ieee.std_logic_1164.all;\npackage c is\nend c;\n"
          "library ieee;\nuse ieee.std_logic_1164;\npackage d is\nend d;\n"
          "use work.p.all;\npackage f is\nend f;\n")
    r = c.run(root, ["p.vhd", "uses.vhd"])
    c.expect("use clauses status", r.returncode, 0)
    c.expect("use clauses summary", "uses.vhd: errors: 0\n" in r.stderr, True)
    for unit, used in (("A", []), ("B", ["P"]), ("C", []), ("D", []), ("F", ["P"])):
        c.expect("%s.use" % unit, record(c, work(root, unit + ".use")), used)
    c.expect("P.dep", record(c, work(root, "P.dep")), ["B", "F"])
    c.expect("no library records", [n for n in files(work(root))
                                    if n.split(".")[0] in ("WORK", "IEEE", "STD")], [])
    c.all_load(root, work(root))


def check_own_library_name(c):
    """-w mylib: records go to MYLIB's directory, and the library's own name
    counts as the work library in use clauses and in the entity's context
    that an architecture inherits."""
    root = c.tree()
    write(root, "m.vhd", "use mylib.p.all;\nentity m is\n    port (s : in state);\nend m;\n"
          "architecture a of m is\nbegin\nend a;\n")
    r = c.run(root, ["-w", "mylib", "p.vhd", "m.vhd"])
    c.expect("mylib status", r.returncode, 0)
    mylib = os.path.join(root, "mylib")
    c.expect("mylib files", files(mylib),
             sorted(["M.dep", "M.if", "M.ref", "M.use", "M__A.dep", "M__A.if", "M__A.ref",
                     "M__A.use", "P.dep", "P.if", "P.ref", "P.use", "analyzed.file"]))
    c.expect("mylib M.use", record(c, os.path.join(mylib, "M.use")), ["P"])
    c.expect("mylib M__A.use", record(c, os.path.join(mylib, "M__A.use")), ["M", "P"])
    c.expect("mylib P.dep", record(c, os.path.join(mylib, "P.dep")), ["M", "M__A"])
    c.expect("mylib work untouched", files(work(root)), [])
    c.all_load(root, mylib, lib="MYLIB")


def check_architecture_and_body(c):
    """An architecture records its entity and the work units of the entity's
    context; a package body gets no records, yet enters analyzed.file, and
    the units it uses go with the next unit of its file only."""
    root = c.tree()
    write(root, "q.vhd", "package q is\n    constant k : integer := 1;\nend q;\n")
    write(root, "body.vhd", "package r is\n    function f return integer;\nend r;\n"
          "use work.q.all;\npackage body r is\n"
          "    function f return integer is\n    begin\n        return k;\n    end f;\nend r;\n"
          "package s is\nend s;\n")
    write(root, "other.vhd", "package t is\nend t;\n")
    r = c.run(root, ["p.vhd", "d.vhd", "q.vhd", "body.vhd", "other.vhd"])
    c.expect("body status", r.returncode, 0)
    c.expect("E__A.use", record(c, work(root, "E__A.use")), ["E", "P"])
    c.expect("E.dep", record(c, work(root, "E.dep")), ["E__A"])
    c.expect("R__R records", [n for n in files(work(root)) if n.startswith("R__")], ["R__R.if"])
    c.expect("S carries the body's use", record(c, work(root, "S.use")), ["Q"])
    c.expect("S carries the body's references", record(c, work(root, "S.ref")),
             ["INTEGER", "K"])
    c.expect("T gets nothing", record(c, work(root, "T.use")), [])
    c.expect("analyzed.file", record(c, work(root, "analyzed.file")),
             ["e", "e__a", "p", "q", "r", "s", "t"])
    c.all_load(root, work(root))


def check_block_specification(c):
    """A configuration records the architecture its block configuration
    names (entity__architecture)."""
    root = c.tree()
    write(root, "conf.vhd", "configuration cf of e is\n    for a\n    end for;\nend cf;\n")
    r = c.run(root, ["p.vhd", "d.vhd", "conf.vhd"])
    c.expect("configuration status", r.returncode, 0)
    c.expect("CF.use", record(c, work(root, "CF.use")), ["E__A"])
    c.expect("E__A.dep", record(c, work(root, "E__A.dep")), ["CF"])


def check_bindings(c):
    """A configuration records its architecture and the work-library entity
    its binding names; an entity bound from another library is not recorded
    (it has no records in the work library)."""
    root = c.tree()
    r = c.run(root, ["-w", "mylib", "x.vhd"])
    c.expect("bindings mylib status", r.returncode, 0)
    r = c.run(root, ["p.vhd", "d.vhd", "top.vhd"])
    c.expect("bindings status", r.returncode, 0)
    c.expect("bindings summary", "\ntop.vhd: errors: 0\n" in r.stderr, True)
    c.expect("CT.use", record(c, work(root, "CT.use")), ["E", "TOP__S"])
    c.expect("E.dep", record(c, work(root, "E.dep")), ["CT", "E__A"])
    c.expect("TOP__S.dep", record(c, work(root, "TOP__S.dep")), ["CT"])
    c.expect("mylib X.dep", record(c, os.path.join(root, "mylib", "X.dep")), ["X__B"])
    c.all_load(root, work(root))


def check_failed_unit_hands_nothing_on(c):
    """A unit that fails its check uses work.Q; the next file's package R
    must not take that use over."""
    root = c.tree()
    write(root, "q.vhd", "package q is\n    constant k : integer := 1;\nend q;\n")
    write(root, "bad.vhd", "use work.q.all;\nentity bad is\n"
          "    subtype small is integer range 0 to 15;\n    constant x : small := 20;\nend bad;\n")
    write(root, "r.vhd", "package r is\nend r;\n")
    r = c.run(root, ["q.vhd", "bad.vhd", "r.vhd"])
    c.expect("failed unit status", r.returncode, 1)
    c.expect("failed unit reported", "bad.vhd: errors: 0\n" in r.stderr, False)
    c.expect("failed unit not saved", os.path.exists(work(root, "BAD.if")), False)
    c.expect("R.use", read(work(root, "R.use")), "0\n")
    c.expect("R.ref", read(work(root, "R.ref")), "0\n")
    c.expect("Q.dep", record(c, work(root, "Q.dep")), [])


def check_failed_save(c):
    """U changed, its unit file cannot be written: "fail to save" names it,
    and its records and those of the units it uses stay as they were."""
    root = c.tree()
    write(root, "q.vhd", "package q is\nend q;\n")
    write(root, "u.vhd", "use work.p.all;\npackage u is\n    constant k : integer := c;\nend u;\n")
    r = c.run(root, ["p.vhd", "q.vhd", "u.vhd"])
    c.expect("first run status", r.returncode, 0)
    keep = os.path.join(root, "keep")
    os.makedirs(keep)
    for name in ("U.use", "U.ref", "U.dep", "P.dep", "Q.dep"):
        shutil.copy(work(root, name), keep)
    os.remove(work(root, "U.if"))
    os.makedirs(work(root, "U.if"))
    write(root, "u.vhd", "use work.q.all;\npackage u is\n    constant k : integer := 4;\nend u;\n")
    r = c.run(root, ["-t", "u.vhd"])
    c.expect("failed save status", r.returncode, 1)
    c.expect("failed save reports", re.findall(r"error: .*", r.stderr)[-2:], [
        "error: File `work/U.if' can not be opened to save.",
        "error: fail to save `U'.",
    ])
    for name in ("U.use", "U.ref", "U.dep", "P.dep", "Q.dep"):
        c.expect("%s unchanged" % name,
                 filecmp.cmp(work(root, name), os.path.join(keep, name), shallow=False), True)
    c.expect("failed save leaves no temporary file",
             [n for n in os.listdir(work(root)) if n.startswith(".")], [])


def check_moved_package(c):
    """P gains a declaration at its top, so the stored E can no longer be
    loaded (its links into P moved); d.vhd is analysed without error all
    the same and its architecture is written again."""
    root = c.tree()
    r = c.run(root, ["p.vhd", "d.vhd"])
    c.expect("moved first run", r.returncode, 0)
    before = os.stat(work(root, "E__A.if")).st_mtime_ns
    shutil.copy(os.path.join(root, "run", "p_added.vhd"), os.path.join(root, "run", "p.vhd"))
    os.utime(work(root, "E__A.if"), ns=(before - 10**9, before - 10**9))
    before = os.stat(work(root, "E__A.if")).st_mtime_ns
    r = c.run(root, ["p.vhd", "d.vhd"])
    c.expect("moved status", r.returncode, 0)
    c.expect("moved summary", "\nd.vhd: errors: 0\n\n" in r.stderr, True)
    c.expect("moved architecture saved", r.stderr.count("objects are saved at"), 3)
    c.expect("moved architecture rewritten", os.stat(work(root, "E__A.if")).st_mtime_ns > before,
             True)
    c.expect("moved text", c.text(root, "e", "a"),
             "use WORK.P.all;\narchitecture A of E is\nbegin\n"
             "        Y <= '1' when S = IDLE else '0';\nend A;\n")


def check_dummy_subtypes(c):
    """A constrained indication of an object gets a subtype DummyType<n> of
    its own in the architecture, numbered on over the files of a run; a
    subtype declaration and a plain type mark get none."""
    root = c.tree()
    write(root, "more.vhd", "entity w is\nend w;\narchitecture a of w is\n"
          "    signal x : bit_vector(1 to 3);\nbegin\nend a;\n")
    r = c.run(root, ["dummies.vhd", "more.vhd"])
    c.expect("dummy status", r.returncode, 0)
    c.expect("dummy text", c.text(root, "v", "a"),
             "architecture A of V is\n"
             "        subtype BYTE is BIT_VECTOR (NATURAL range 7 downto 0);\n"
             "        subtype DummyType1 is BIT_VECTOR (NATURAL range 7 downto 0);\n"
             "        signal W : DummyType1;\n"
             "        signal B : BYTE;\n"
             "        subtype DummyType2 is INTEGER range 0 to 9;\n"
             "        signal I : DummyType2;\n"
             "        signal PLAIN : BIT;\n"
             "begin\nend A;\n")
    c.expect("dummy next file", "subtype DummyType3 is BIT_VECTOR" in c.text(root, "w", "a"), True)
    c.all_load(root, work(root))
    # A resolution function alone also makes one; the count starts again
    # with every run.
    write(root, "res.vhd", "package rp is\n    function wired (v : bit_vector) return bit;\n"
          "end rp;\nuse work.rp.all;\nentity r is\nend r;\narchitecture a of r is\n"
          "    signal s : wired bit;\nbegin\nend a;\n")
    r = c.run(root, ["-t", "res.vhd"])
    c.expect("resolved status", r.returncode, 0)
    c.expect("resolved text", c.text(root, "r", "a"),
             "use WORK.RP.all;\narchitecture A of R is\n"
             "        subtype DummyType1 is WIRED BIT;\n        signal S : DummyType1;\n"
             "begin\nend A;\n")


def check_candidates(c):
    """An enumeration literal and a function of one name are never candidates
    together; two use-visible constants of one name are ambiguous."""
    root = c.tree()
    write(root, "k.vhd", "package k1 is\n    constant k : integer := 1;\nend k1;\n"
          "package k2 is\n    constant k : integer := 2;\nend k2;\n")
    write(root, "amb.vhd", "use work.k1.all, work.k2.all;\npackage amb is\n"
          "    constant m : integer := k;\nend amb;\n")
    # The newest declaration is found first: the literal F.
    write(root, "enum.vhd", "package en is\n    function f return integer;\n"
          "    type t is (f, g);\n    constant m : integer := f;\n    constant n : t := f;\n"
          "end en;\n")
    r = c.run(root, ["-t", "k.vhd", "amb.vhd", "enum.vhd"])
    c.expect("candidates status", r.returncode, 1)
    c.expect("candidates errors", re.findall(r"\w+\.vhd\(\d+\): .*", r.stderr), [
        "amb.vhd(3): syntactic error: Ambiguous overloading of `K' symbol.",
        "enum.vhd(4): syntactic error: Name `F' is not of the requried type.",
    ])


def check_formal_conversion(c):
    """A formal written as a conversion function call is resolved: its
    function is found where the instance stands, its parameter among the
    component's ports."""
    root = c.tree()
    r = c.run(root, ["-s", "conv.vhd"])
    c.expect("conversion status", r.returncode, 0)
    c.expect("conversion errors", re.findall(r"conv\.vhd\(\d+\): .*", r.stderr), [])
    c.expect("conversion summary", "\nconv.vhd: errors: 0\n" in r.stderr, True)
    # The formal conversion is written back with the formal alone inside, as
    # VHDL's formal part has it; the actual's call keeps its named association.
    c.expect("conversion text", "port map (I=>TO_INT(V=>A), TO_BIT(O)=>Y);" in
             c.text(root, "conv", "s"), True)
    # Formals indexed element by element name the component's port, also
    # where a signal of the same name stands beside the instance.
    r = c.run(root, ["-s", "indexed.vhd"])
    c.expect("indexed errors", re.findall(r"indexed\.vhd\(\d+\): .*", r.stderr), [])
    c.expect("indexed summary", "\nindexed.vhd: errors: 0\n" in r.stderr, True)
    text = c.text(root, "idx", "s")
    c.expect("indexed text", re.findall(r"port map .*", text),
             ["port map (V(0)=>A(0), V(1)=>A(1));", "port map (V(0)=>V(1), V(1)=>A(1));"])


def check_inertial(c):
    """Signal assignments without a delay mechanism are inertial, with or
    without -s; an explicit transport stays."""
    root = c.tree()
    write(root, "sig.vhd", "entity e is\n    port (a : in bit; y, z, t : out bit);\nend e;\n"
          "architecture a of e is\nbegin\n    y <= a;\n    t <= transport a;\n"
          "    process (a)\n    begin\n        z <= a;\n    end process;\nend a;\n")
    for options in ([], ["-s"]):
        r = c.run(root, options + ["sig.vhd"])
        c.expect("inertial status %s" % options, r.returncode, 0)
        dump = c.dump(root, "e", "a")
        c.expect("assign options %s" % options,
                 re.findall(r"assign_option *: (\w+)", dump), ["inertial", "transport", "inertial"])


def check_abandoned_file(c):
    """An architecture of an entity that is not in the library abandons the
    rest of its file after the units before it were saved; the next file is
    read from its own start; errors leave the status at 0."""
    root = c.tree()
    write(root, "lost.vhd", "package keep is\nend keep;\n"
          "architecture a of nowhere is\nbegin\nend a;\npackage never is\nend never;\n")
    write(root, "next.vhd", "package fine is\nend fine;\n")
    r = c.run(root, ["lost.vhd", "next.vhd"])
    c.expect("abandoned status", r.returncode, 1)
    c.expect("abandoned messages", saving(r.stderr), BANNER +
             "Analyze VHDL file (lost.vhd)\n"
             "\tPackage declaration `KEEP'\n"
             "\t\t==> `N' objects are saved at `WORK' library.\n"
             "\tArchitecture body `A'\n"
             "lost.vhd(3): syntactic error: Intermediate file corresponding to an entity "
             "`NOWHERE' is not in the library `WORK'.\n"
             "\nlost.vhd: errors: 1\n\n"
             "Analyze VHDL file (next.vhd)\n"
             "\tPackage declaration `FINE'\n"
             "\t\t==> `N' objects are saved at `WORK' library.\n"
             "\nnext.vhd: errors: 0\n\n")
    c.expect("abandoned units", [n for n in files(work(root)) if n.endswith(".if")],
             ["FINE.if", "KEEP.if"])
    c.expect("abandoned analyzed.file", record(c, work(root, "analyzed.file")), ["fine", "keep"])


def check_records_kept(c):
    """A second run with the same use set rewrites only the .ref record; a
    unit that stops using P leaves P.dep."""
    root = c.tree()
    r = c.run(root, ["p.vhd", "d.vhd"])
    c.expect("kept first status", r.returncode, 0)
    c.expect("kept P.dep", record(c, work(root, "P.dep")), ["E", "E__A"])
    c.expect("kept E.ref", record(c, work(root, "E.ref")), ["BIT", "STATE"])
    c.expect("kept E__A.ref", record(c, work(root, "E__A.ref")),
             ["BIT__'0'", "BIT__'1'", "S", "STATE__IDLE", "Y"])
    stamps = {n: os.stat(work(root, n)).st_ino for n in ("E.use", "E.dep", "P.dep", "E.ref")}
    r = c.run(root, ["d.vhd"])
    c.expect("kept second status", r.returncode, 0)
    for name in ("E.use", "E.dep", "P.dep"):
        c.expect("%s untouched" % name, os.stat(work(root, name)).st_ino, stamps[name])
    c.expect("E.ref rewritten", os.stat(work(root, "E.ref")).st_ino != stamps["E.ref"], True)
    write(root, "d2.vhd", "entity e is\n    port (y : out bit);\nend e;\n")
    r = c.run(root, ["d2.vhd"])
    # The new E lost port S, which its architecture references: the
    # end-of-run step stops with status 3 after the records were kept.
    c.expect("dropped status", r.returncode, 3)
    c.expect("dropped message", r.stderr.endswith("\ndeleted symbols S  are referenced in E__A\n"),
             True)
    c.expect("dropped E.use", record(c, work(root, "E.use")), [])
    c.expect("dropped P.dep", record(c, work(root, "P.dep")), ["E__A"])


def ghdl_cases(c):
    """The fixtures, legal VHDL, and the text tarbo writes back from the units
    that got dummy subtypes, which must be legal VHDL too; two use-visible
    constants of one name are illegal, as tessaly finds them."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "support"))
    from ghdl_cases import agree_with_ghdl

    def fixture(name):
        return read(os.path.join(c.data, name))

    root = c.tree()
    r = c.run(root, ["-s", "dummies.vhd"])
    c.expect("ghdl dummies status", r.returncode, 0)
    written = c.text(root, "v") + c.text(root, "v", "a")
    architecture_groups = fixture("groups.vhd").split("\nconfiguration")[0]
    cases = [
        ("package and entity", True, "87", fixture("p.vhd") + fixture("d.vhd")),
        ("moved package", True, "87", fixture("p_added.vhd") + fixture("d.vhd")),
        ("dummy subtype source", True, "93", fixture("dummies.vhd")),
        ("dummy subtypes written back", True, "93", written),
        ("groups in an architecture", True, "93", architecture_groups),
        ("conversions in a port map", True, "93", fixture("conv.vhd")),
        ("indexed formals in a port map", True, "93", fixture("indexed.vhd")),
        ("two use-visible constants", False, "87",
         "package k1 is\n    constant k : integer := 1;\nend k1;\n"
         "package k2 is\n    constant k : integer := 2;\nend k2;\n"
         "use work.k1.all, work.k2.all;\npackage amb is\n"
         "    constant m : integer := k;\nend amb;\n"),
    ]
    status = agree_with_ghdl(cases)
    return 1 if c.failures else status


def main():
    ghdl = len(sys.argv) > 1 and sys.argv[1] == "--ghdl"
    arguments = sys.argv[2:] if ghdl else sys.argv[1:]
    if len(arguments) != 6:
        print(__doc__)
        return 2
    c = Checker(*arguments)
    if ghdl:
        return ghdl_cases(c)
    for check in (check_usage_paths, check_file_not_opened, check_upper_case, check_groups,
                  check_standard_file, check_use_clauses, check_own_library_name,
                  check_architecture_and_body, check_block_specification,
                  check_failed_unit_hands_nothing_on, check_failed_save, check_moved_package,
                  check_dummy_subtypes, check_candidates, check_inertial, check_abandoned_file,
                  check_records_kept, check_bindings, check_formal_conversion,
                  check_undefined_library):
        check(c)
    print("%d failure(s)" % c.failures)
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
