#!/usr/bin/env python3
"""Runs the built tessaly twice or more on real files in temporary HOX trees
and checks its end-of-run step: which dependent files are analysed once
more, the texts and exit statuses that stop a run, the re-elaboration marks
of "analyzed.file" and where that file goes. After every scenario every unit
of the work library must still load (pelloc dumps it without a report).

usage: check_step.py TESSALY PELLOC BUILD_TREE DATA_DIR
BUILD_TREE holds the analysed STD and IEEE libraries (read, never written);
DATA_DIR holds unchanged.vhd.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

P = """package p is
  constant c : integer := 1;
  constant d : integer := 2;
end p;
"""
B = """use work.p.all;
entity b is
  port (o : out integer);
end b;

architecture rtl of b is
begin
  o <= c;
end rtl;
"""
C = """use work.p.all;
entity cc is
  port (o : out integer);
end cc;

architecture rtl of cc is
begin
  o <= d;
end rtl;
"""


class Checker:
    def __init__(self, tessaly, pelloc, build, data):
        self.tessaly, self.pelloc, self.build, self.data = tessaly, pelloc, build, data
        self.failures = 0
        self.scenario = ""

    def expect(self, what, got, want):
        if got != want:
            self.failures += 1
            print("FAIL %s: %s:\n  got      %r\n  expected %r" % (self.scenario, what, got, want))

    def tree(self, scenario):
        """A fresh HOX tree with the build's STD and IEEE and WORK as run/work."""
        self.scenario = scenario
        root = tempfile.mkdtemp(prefix="hox_tessaly_step_")
        os.makedirs(os.path.join(root, "etc"))
        os.makedirs(os.path.join(root, "run", "work"))
        with open(os.path.join(root, "etc", ".HOXRC"), "w") as f:
            f.write("LIBRARY STD %s/lib/std\nLIBRARY IEEE %s/lib/ieee\nLIBRARY WORK work\n"
                    % (self.build, self.build))
        return root

    def run(self, root, *files):
        env = dict(os.environ, HOX=root)
        return subprocess.run([self.tessaly] + list(files), env=env, capture_output=True,
                              text=True, cwd=os.path.join(root, "run"))

    def analysed(self, result):
        """The files the run analysed, in order."""
        return re.findall(r"^Analyze VHDL file \((.*)\)$", result.stderr, re.M)

    def clean(self, result, files):
        """Status 0, the files analysed in this order, each without errors."""
        self.expect("status", result.returncode, 0)
        self.expect("files analysed", self.analysed(result), files)
        self.expect("error counts", re.findall(r": errors: (\d+)", result.stderr),
                    ["0"] * len(files))

    def all_load(self, root):
        """Every unit file of the work library loads."""
        env = dict(os.environ, HOX=root)
        for name in sorted(os.listdir(work(root))):
            if not name.endswith(".if"):
                continue
            unit = name[:-3].split("__")
            r = subprocess.run([self.pelloc, "-w", "WORK"] + unit, env=env, capture_output=True,
                               text=True, cwd=os.path.join(root, "run"))
            self.expect("pelloc status for %s" % name, r.returncode, 0)
            self.expect("pelloc reports for %s" % name, re.findall(r".*error.*", r.stderr), [])

    def finish(self, root):
        self.all_load(root)
        shutil.rmtree(root)


def write(root, name, text):
    with open(os.path.join(root, "run", name), "w") as f:
        f.write(text)


def work(root, *name):
    return os.path.join(root, "run", "work", *name)


def analyzed_file(root):
    """The names of work/analyzed.file, sorted, after checking its count line."""
    with open(work(root, "analyzed.file")) as f:
        lines = f.read().split("\n")
    return sorted(lines[1:int(lines[0]) + 1])


def base(c, scenario):
    root = c.tree(scenario)
    for name, text in (("p.vhd", P), ("b.vhd", B), ("c.vhd", C)):
        write(root, name, text)
    c.clean(c.run(root, "p.vhd", "b.vhd", "c.vhd"), ["p.vhd", "b.vhd", "c.vhd"])
    return root


def check_unchanged(c):
    root = c.tree("unchanged file, alone both times")
    write(root, "p.vhd", P)
    c.clean(c.run(root, "p.vhd"), ["p.vhd"])
    c.clean(c.run(root, "p.vhd"), ["p.vhd"])
    c.finish(root)

    root = base(c, "unchanged file with dependants")
    c.clean(c.run(root, "p.vhd"), ["p.vhd"])
    c.finish(root)


def check_changed_type(c):
    root = base(c, "C's type changed")
    write(root, "p.vhd", P.replace("c : integer", "c : natural"))
    c.clean(c.run(root, "p.vhd"), ["p.vhd", "b.vhd"])
    # Named on the command line: not queued again.
    write(root, "p.vhd", P)
    c.clean(c.run(root, "p.vhd", "b.vhd"), ["p.vhd", "b.vhd"])
    c.finish(root)


def check_deleted(c):
    root = base(c, "C deleted, referenced by B__RTL")
    write(root, "p.vhd", P.replace("  constant c : integer := 1;\n", ""))
    r = c.run(root, "p.vhd")
    c.expect("status", r.returncode, 3)
    c.expect("last message", r.stderr.endswith("\ndeleted symbols C  are referenced in B__RTL\n"),
             True)
    c.expect("files analysed", c.analysed(r), ["p.vhd"])
    c.expect("analyzed.file", "p" in analyzed_file(root), True)
    shutil.rmtree(root)  # B__RTL links to the deleted constant: it is not loadable


def check_marks(c):
    root = c.tree("port changed; component in a package changed")
    write(root, "e.vhd", "entity e is\n  port (a : in bit);\nend e;\n")
    write(root, "k.vhd", "package k is\n  component comp\n    port (x : in bit);\n"
                         "  end component;\nend k;\n")
    c.clean(c.run(root, "e.vhd", "k.vhd"), ["e.vhd", "k.vhd"])
    c.expect("first marks", analyzed_file(root), ["e", "k"])
    write(root, "e.vhd", "entity e is\n  port (a : in integer);\nend e;\n")
    write(root, "k.vhd", "package k is\n  component comp\n    port (x : in integer);\n"
                         "  end component;\nend k;\n")
    c.clean(c.run(root, "e.vhd", "k.vhd"), ["e.vhd", "k.vhd"])
    c.expect("marks", analyzed_file(root), ["E", "k"])
    c.finish(root)


def check_removed_file(c):
    root = base(c, "queued file removed")
    write(root, "p.vhd", P.replace("c : integer", "c : natural"))
    os.remove(os.path.join(root, "run", "b.vhd"))
    r = c.run(root, "p.vhd")
    c.expect("status", r.returncode, 2)
    c.expect("not opened", "error: not opened file (b.vhd)\n\n" in r.stderr, True)
    c.expect("last message", r.stderr.endswith("failed to analyze dependent files (b.vhd)\n"),
             True)
    shutil.rmtree(root)


def check_unchanged_constructs(c):
    root = c.tree("unchanged constructs")
    shutil.copy(os.path.join(c.data, "unchanged.vhd"), os.path.join(root, "run"))
    write(root, "u.vhd", """use work.p.all;
use work.q.all;
entity u is
  port (o : out bit_vector(0 to 3));
end u;

architecture rtl of u is
  signal w : words(0 to 1);
  signal n : nibble;
begin
  o <= c(0 to 3) and d and s;
end rtl;
""")
    c.clean(c.run(root, "unchanged.vhd", "u.vhd"), ["unchanged.vhd", "u.vhd"])
    c.clean(c.run(root, "unchanged.vhd"), ["unchanged.vhd"])
    c.finish(root)


def check_added_at_top(c):
    root = base(c, "declaration added at P's top")
    write(root, "p.vhd", P.replace("package p is\n", "package p is\n  constant n : integer := 0;\n"))
    r = c.run(root, "p.vhd")
    c.expect("status", r.returncode, 0)
    c.expect("files analysed", c.analysed(r)[0], "p.vhd")
    c.expect("dependants analysed", sorted(c.analysed(r)[1:]), ["b.vhd", "c.vhd"])
    c.finish(root)


def check_truncated(c):
    root = base(c, "stored unit file truncated after its header")
    with open(work(root, "P.if"), "r+b") as f:
        f.truncate(512)
    r = c.run(root, "p.vhd")
    c.expect("status", r.returncode, 0)
    c.expect("dependants analysed", sorted(c.analysed(r)[1:]), ["b.vhd", "c.vhd"])
    c.finish(root)


def check_dependant_unit_deleted(c):
    root = base(c, "a dependant's unit file deleted")
    os.remove(work(root, "B__RTL.if"))
    write(root, "p.vhd", P.replace("c : integer", "c : natural"))
    r = c.run(root, "p.vhd")
    c.expect("status", r.returncode, 0)
    c.finish(root)


def check_dummy_numbers(c):
    root = c.tree("a.vhd e.vhd, then e.vhd alone")
    write(root, "a.vhd", "entity a is\n  port (x : in bit_vector(0 to 3));\nend a;\n")
    write(root, "e.vhd", "entity e is\n  port (y : in bit_vector(0 to 7));\nend e;\n")
    c.clean(c.run(root, "a.vhd", "e.vhd"), ["a.vhd", "e.vhd"])
    c.clean(c.run(root, "e.vhd"), ["e.vhd"])
    c.expect("marks", analyzed_file(root), ["a", "e"])
    c.finish(root)


def check_added_referenced(c):
    root = c.tree("a name added to P that a dependant references from Q")
    write(root, "p.vhd", P)
    write(root, "q.vhd", "package q is\n  constant x : integer := 5;\nend q;\n")
    write(root, "d.vhd", """use work.p.all;
use work.q.all;
entity d is
  port (o : out integer);
end d;

architecture rtl of d is
begin
  o <= x;
end rtl;
""")
    c.clean(c.run(root, "p.vhd", "q.vhd", "d.vhd"), ["p.vhd", "q.vhd", "d.vhd"])
    # Added and deleted together: only the added names are told.
    write(root, "p.vhd", P.replace("c : integer := 1;", "x : integer := 1;"))
    r = c.run(root, "p.vhd")
    c.expect("status", r.returncode, 3)
    c.expect("last message", r.stderr.endswith("\nadded symbols X  are referenced in D__RTL\n"), True)
    c.expect("files analysed", c.analysed(r), ["p.vhd"])
    shutil.rmtree(root)


def check_stranded(c):
    root = c.tree("a re-analysed dependant whose node table moved")
    write(root, "p.vhd", P)
    write(root, "b.vhd", "use work.p.all;\npackage b is\n  constant k : integer := c;\nend b;\n")
    write(root, "t.vhd", """use work.b.all;
entity t is
  port (o : out integer);
end t;

architecture rtl of t is
begin
  o <= k;
end rtl;
""")
    c.clean(c.run(root, "p.vhd", "b.vhd", "t.vhd"), ["p.vhd", "b.vhd", "t.vhd"])
    # b.vhd edited without being named: its re-analysis moves B's table.
    write(root, "b.vhd", "use work.p.all;\npackage b is\n  constant first : integer := 0;\n"
                         "  constant k : integer := c;\nend b;\n")
    write(root, "p.vhd", P.replace("c : integer", "c : natural"))
    c.clean(c.run(root, "p.vhd"), ["p.vhd", "b.vhd", "t.vhd"])
    c.finish(root)


def check_package_body_only(c):
    root = c.tree("only a package body analysed")
    write(root, "p.vhd", "package p is\n  function f(a : integer) return integer;\nend p;\n")
    write(root, "pb.vhd", "package body p is\n  function f(a : integer) return integer is\n"
                          "  begin\n    return a;\n  end f;\nend p;\n")
    c.clean(c.run(root, "p.vhd", "pb.vhd"), ["p.vhd", "pb.vhd"])
    os.remove(work(root, "analyzed.file"))
    c.clean(c.run(root, "pb.vhd"), ["pb.vhd"])
    c.expect("analyzed.file in the current directory",
             os.path.exists(os.path.join(root, "run", "analyzed.file")), False)
    c.expect("analyzed.file in the library", analyzed_file(root), ["p"])
    c.finish(root)


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    c = Checker(*sys.argv[1:])
    for check in (check_unchanged, check_changed_type, check_deleted, check_marks,
                  check_removed_file, check_unchanged_constructs, check_added_at_top,
                  check_truncated, check_dependant_unit_deleted, check_dummy_numbers,
                  check_added_referenced, check_stranded, check_package_body_only):
        check(c)
    print("%d failed" % c.failures)
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
