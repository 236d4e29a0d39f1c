#!/usr/bin/env python3
"""Runs the built tessaly on a five-file project and checks what a stopped or
failed run leaves in the work library and what the next run makes of it:
a stop before each rename of a run that changes a package (the process ends
there as a kill would), damaged and missing records, a dependant whose
re-analysis has errors, leftover temporary records, and the statuses after
counted errors. After every repairing run every unit of the work library
loads (pelloc), nothing is owed and the records agree with each other.

usage: check_stops.py [--stride N] TESSALY PELLOC BUILD_TREE DATA_DIR
--stride N stops before the first N renames and then before every N-th
(1, ..., N, N+1, 2N+1, ...; default 1: every rename): a sanitized build,
whose runs are slow, takes that sample.
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_step import Checker, P, B, C, write, work  # noqa: E402

# Q uses P, T uses Q: a second level that only the moved node table reaches.
Q = "use work.p.all;\npackage q is\n  constant k : integer := c;\nend q;\n"
T = """use work.q.all;
entity t is
  port (o : out integer);
end t;

architecture rtl of t is
begin
  o <= k;
end rtl;
"""
FILES = (("p.vhd", P), ("b.vhd", B), ("c.vhd", C), ("q.vhd", Q), ("t.vhd", T))
# C's type changes and a declaration comes first: every unit of P moves.
P_CHANGED = P.replace("package p is\n", "package p is\n  constant n : integer := 0;\n") \
             .replace("c : integer", "c : natural")
STOPPED = 99


class Stops(Checker):
    def run_env(self, root, extra, *files):
        env = dict(os.environ, HOX=root, **extra)
        return subprocess.run([self.tessaly] + list(files), env=env, capture_output=True,
                              text=True, cwd=os.path.join(root, "run"))

    def project(self, scenario, files=FILES):
        root = self.tree(scenario)
        for name, text in files:
            write(root, name, text)
        self.clean(self.run(root, *[name for name, _ in files]), [name for name, _ in files])
        return root

    def copy(self, template, scenario):
        self.scenario = scenario
        root = template + "_copy"
        shutil.rmtree(root, ignore_errors=True)
        shutil.copytree(template, root)
        # The library's path in .HOXRC is relative to run/: nothing to change.
        return root

    def records_agree(self, root):
        """Every record's count equals its names; .use and .dep mirror each
        other; nothing is owed; no temporary record is left."""
        names = os.listdir(work(root))
        self.expect("temporary records left",
                    [n for n in names if re.fullmatch(r"\.hox-record-[A-Za-z0-9]{6}", n)], [])
        records = {}
        for name in names:
            if name.endswith((".use", ".dep", ".ref")) or name in ("analyzed.file", "owed.file"):
                with open(work(root, name)) as f:
                    lines = f.read().split("\n")
                self.expect("%s ends with a line feed" % name, lines[-1], "")
                self.expect("%s count" % name, lines[0], str(len(lines) - 2))
                records[name] = set(lines[1:-1])
        self.expect("owed", records.get("owed.file", set()), set())
        for name, used in records.items():
            if name.endswith(".use"):
                unit = name[:-4]
                for n in used:
                    self.expect("%s.dep lists %s" % (n, unit), unit in records.get(n + ".dep", ()),
                                True)
            if name.endswith(".dep"):
                unit = name[:-4]
                for u in used:
                    self.expect("%s.use lists %s" % (u, unit), unit in records.get(u + ".use", ()),
                                True)

    def settled(self, root):
        self.records_agree(root)
        self.all_load(root)


def owed(root):
    path = work(root, "owed.file")
    if not os.path.exists(path):
        return []
    with open(path) as f:
        lines = f.read().split("\n")
    return lines[1:int(lines[0]) + 1]


def check_stop_at_every_rename(c, stride):
    """A stop before each rename of `tessaly p.vhd` with P changed (or every
    stride-th one), then the same command again: every unit loads and the
    records agree."""
    template = c.project("stops: project")
    write(template, "p.vhd", P_CHANGED)
    last_stop = 0
    for n in range(1, 200):
        if n > stride and (n - 1) % stride:
            continue
        root = c.copy(template, "stop before rename %d" % n)
        r = c.run_env(root, {"HOX_TEST_STOP_AT_RENAME": str(n)}, "p.vhd")
        if r.returncode != STOPPED:
            # The run got past its last rename: it is the plain run.
            c.expect("status of the run without a stop", r.returncode, 0)
            c.settled(root)
            shutil.rmtree(root)
            break
        last_stop = n
        again = c.run(root, "p.vhd")
        c.expect("status of the run after the stop (%s)" % again.stderr[-300:], again.returncode, 0)
        c.settled(root)
        shutil.rmtree(root)
    # Unit files and records of P, the owed record, and the dependants'
    # unit files: more than a dozen points.
    c.expect("more than 12 stop points", last_stop > 12, True)
    shutil.rmtree(template)


def damage(path, how):
    if how == "empty":
        open(path, "w").close()
    elif how == "truncated":
        with open(path) as f:
            text = f.read()
        with open(path, "w") as f:
            f.write(str(int(text.split("\n")[0]) + 2) + "\n" + text.split("\n", 1)[1])
    elif how == "a directory":
        os.remove(path)
        os.mkdir(path)
    elif how == "missing":
        os.remove(path)


def restore(path, saved):
    if os.path.isdir(path):
        os.rmdir(path)
    shutil.copy(saved, path)


def check_damaged_records(c):
    """Each damaged record gives its message and status 2; the library keeps
    what it had when the record is read before the save. Restored (or, for
    the records the README says are rebuilt, deleted), the next run leaves
    every unit loadable."""
    template = c.project("damaged records: project")
    write(template, "p.vhd", P_CHANGED)
    with open(work(template, "owed.file"), "w") as f:
        f.write("0\n")
    cases = [
        # record, how, expected message, read before anything is written
        ("P.dep", "empty", "damaged record file P.dep\n", True),
        ("P.dep", "truncated", "damaged record file P.dep\n", True),
        ("P.dep", "a directory", "damaged record file P.dep\n", True),
        ("P.dep", "missing", "cannot read dependency file P.dep\n", True),
        ("P.use", "empty", "damaged record file P.use\n", True),
        ("P.use", "a directory", "damaged record file P.use\n", True),
        ("owed.file", "empty", "damaged record file owed.file\n", True),
        ("owed.file", "truncated", "damaged record file owed.file\n", True),
        ("owed.file", "a directory", "damaged record file owed.file\n", True),
        ("B__RTL.ref", "empty", "damaged record file B__RTL.ref\n", False),
        ("B__RTL.ref", "a directory", "damaged record file B__RTL.ref\n", False),
        ("B__RTL.ref", "missing", "cannot read reference file B__RTL.ref\n", False),
        ("analyzed.file", "truncated", None, False),
    ]
    for record, how, message, early in cases:
        root = c.copy(template, "%s %s" % (record, how))
        saved = root + ".saved"
        shutil.copy(work(root, record), saved)
        before = {n: open(work(root, n), "rb").read() for n in os.listdir(work(root))
                  if os.path.isfile(work(root, n))}
        damage(work(root, record), how)
        r = c.run(root, "p.vhd")
        c.expect("status", r.returncode, 2)
        if message:
            c.expect("last message", r.stderr[-len(message) - 40:].endswith(message), True)
        else:
            c.expect("damaged message", "damaged record file " in r.stderr, True)
        if early:
            after = {n: open(work(root, n), "rb").read() for n in os.listdir(work(root))
                     if os.path.isfile(work(root, n)) and n != record}
            c.expect("nothing written", after == {k: v for k, v in before.items()
                                                   if k != record}, True)
        restore(work(root, record), saved)
        os.remove(saved)
        r = c.run(root, "p.vhd")
        c.expect("status after restoring", r.returncode, 0)
        c.settled(root)
        shutil.rmtree(root)

    # Deleted where the README says so: the .ref and analyzed.file come back.
    for record in ("B__RTL.ref", "analyzed.file"):
        root = c.copy(template, "%s deleted" % record)
        os.remove(work(root, record))
        r = c.run(root, "p.vhd")
        if r.returncode:
            r = c.run(root, "p.vhd")
        c.expect("status once rebuilt", r.returncode, 0)
        c.expect("%s rebuilt" % record, os.path.isfile(work(root, record)), True)
        c.settled(root)
        shutil.rmtree(root)
    shutil.rmtree(template)


def check_dependant_with_errors(c):
    """A dependant whose re-analysis has errors: status 2, named, owed; a run
    with another file tries it again; fixed, it is analysed and struck off."""
    root = c.project("dependant with errors", FILES[:3])
    write(root, "p.vhd", P.replace("constant c : integer := 1;", "constant c : bit := '1';"))
    r = c.run(root, "p.vhd")
    c.expect("status", r.returncode, 2)
    c.expect("files analysed", "b.vhd" in c.analysed(r), True)
    c.expect("the error", "b.vhd: errors: 0" in r.stderr, False)
    c.expect("named", r.stderr.endswith("failed to analyze dependent files (b.vhd)\n"), True)
    c.expect("owed", owed(root), ["b.vhd"])

    r = c.run(root, "c.vhd")
    c.expect("status, still failing", r.returncode, 2)
    c.expect("owed file first", c.analysed(r), ["b.vhd", "c.vhd"])
    c.expect("named again", r.stderr.endswith("failed to analyze dependent files (b.vhd)\n"), True)
    c.expect("still owed", owed(root), ["b.vhd"])

    write(root, "b.vhd", B.replace("o : out integer", "o : out bit"))
    r = c.run(root, "c.vhd")
    c.expect("status once fixed", r.returncode, 0)
    c.expect("owed file first once fixed", c.analysed(r), ["b.vhd", "c.vhd"])
    c.settled(root)
    shutil.rmtree(root)

    # An owed file that is gone is named, stays owed, and the others run.
    root = c.project("owed file gone")
    write(root, "p.vhd", P_CHANGED)
    os.remove(os.path.join(root, "run", "b.vhd"))
    r = c.run(root, "p.vhd")
    c.expect("status", r.returncode, 2)
    c.expect("not opened", "error: not opened file (b.vhd)\n\n" in r.stderr, True)
    c.expect("the others ran", sorted(c.analysed(r)), ["c.vhd", "p.vhd", "q.vhd", "t.vhd"])
    c.expect("named", r.stderr.endswith("failed to analyze dependent files (b.vhd)\n"), True)
    c.expect("owed", owed(root), ["b.vhd"])
    write(root, "b.vhd", B)
    r = c.run(root, "t.vhd")
    c.expect("status once back", r.returncode, 0)
    c.settled(root)
    shutil.rmtree(root)


def check_owed_after_a_command_line_file(c):
    """An owed file whose unit uses a unit of a command-line file runs after
    it; one that does not runs first."""
    root = c.project("owed files and the command line")
    with open(work(root, "owed.file"), "w") as f:
        f.write("2\nb.vhd\nt.vhd\n")
    r = c.run(root, "q.vhd")
    c.expect("status", r.returncode, 0)
    c.expect("order", c.analysed(r), ["b.vhd", "q.vhd", "t.vhd"])
    c.settled(root)
    shutil.rmtree(root)


def check_temporaries(c):
    """The temporary records and unit files of a stopped run go; other names
    stay."""
    root = c.project("leftover temporaries")
    ours = [".hox-record-aB3xY9", ".hox-record-000000", ".hox-save-1-1"]
    others = [".hox-record-abc12", ".hox-record-abc1234", "x.hox-record-abcdef",
              ".hox-record-ab_cde", ".hox-save-1-1x", ".hox-save-1-"]
    for name in ours + others:
        open(work(root, name), "w").close()
    os.mkdir(work(root, ".hox-record-dirdir"))
    c.clean(c.run(root, "c.vhd"), ["c.vhd"])
    left = set(os.listdir(work(root)))
    c.expect("ours removed", [n for n in ours if n in left], [])
    c.expect("others kept", [n for n in others + [".hox-record-dirdir"] if n not in left], [])
    shutil.rmtree(root)


def check_statuses(c):
    """1 after any counted error of the run, also in an earlier file; 0 with
    none, also after a warning."""
    root = c.tree("statuses")
    write(root, "p.vhd", P)
    write(root, "w.vhd", "package w is\n  attribute a : integer;\n"
                         "  attribute a of all : signal is 1;\nend w;\n")
    r = c.run(root, "w.vhd")
    c.expect("a warning", "w.vhd(3): warning: " in r.stderr, True)
    c.expect("status after a warning", r.returncode, 0)
    write(root, "bad.vhd", "entity bad is\n  port (o : out integer)\nend bad;\n")
    write(root, "sema.vhd", "entity s is\n  port (o : out integer);\nend s;\n"
                            "architecture a of s is\nbegin\n  o <= undeclared;\nend a;\n")
    for files, status in ((["p.vhd"], 0), (["bad.vhd", "p.vhd"], 1), (["p.vhd", "sema.vhd"], 1),
                          (["p.vhd"], 0)):
        r = c.run(root, *files)
        c.expect("status of %s" % files, r.returncode, status)
    shutil.rmtree(root)


def main():
    args = sys.argv[1:]
    stride = 1
    if args[:1] == ["--stride"] and len(args) > 1 and args[1].isdigit() and int(args[1]) > 0:
        stride = int(args[1])
        args = args[2:]
    if len(args) != 4:
        print(__doc__)
        return 2
    c = Stops(*args)
    check_stop_at_every_rename(c, stride)
    for check in (check_damaged_records, check_dependant_with_errors,
                  check_owed_after_a_command_line_file, check_temporaries, check_statuses):
        check(c)
    print("%d failed" % c.failures)
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
