#!/usr/bin/env python3
"""Runs the built mordane with its writer thread (the default) and with
synchronous saves (HOX_TEST_SYNCHRONOUS_SAVES) on the same design and checks
that the writer changes nothing but where a late failure is reported: the
same messages, status and unit files for many units; a write that fails
(HOX_TEST_FAIL_WRITE) reported with the save's texts, the old unit file kept,
no temporary file left and status 1; a stop before the Nth rename
(HOX_TEST_STOP_AT_RENAME) leaving the same unit files, which load, and no
temporary file; each fallback of the temporary files (HOX_TEST_TEMPORARY)
giving the same unit files with the modes a new or replaced file must have.

usage: check_background_saves.py MORDANE BUILD_TREE LIBRARY_SOURCES DATA_DIR
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_mordane import Checker, check_standard, pelloc_dump  # noqa: E402

SYNC = {"HOX_TEST_SYNCHRONOUS_SAVES": "1"}
PAIRS = 40  # more units than are kept between two unloads


def design(pairs, width=8):
    """A package and entity/architecture pairs that use it: every unit file
    links into the package, and the pairs follow each other as in a long file."""
    text = ["package pk is\n  constant w : integer := %d;\n"
            "  function inc(x : integer) return integer;\nend pk;\n"
            "package body pk is\n  function inc(x : integer) return integer is\n"
            "  begin\n    return x + 1;\n  end inc;\nend pk;\n" % width]
    for i in range(pairs):
        text.append(
            "use work.pk.all;\nentity e%d is\n  port (a : in bit_vector(w - 1 downto 0);\n"
            "        y : out bit_vector(w - 1 downto 0));\nend e%d;\n"
            "architecture rtl of e%d is\n  signal s : integer := inc(%d);\nbegin\n"
            "  y <= not a;\nend rtl;\n" % (i, i, i, i))
    return "".join(text)


def run(c, root, extra, *args, mask=None):
    env = dict(os.environ, HOX=root, **extra)
    return subprocess.run([c.mordane] + list(args), env=env, capture_output=True, text=True,
                          cwd=os.path.join(root, "run"),
                          preexec_fn=(lambda: os.umask(mask)) if mask is not None else None)


def library(root):
    """Unit file name -> bytes past the header (which holds the time stamp),
    and the other files of the work directory."""
    work = os.path.join(root, "run", "work")
    units, others = {}, []
    for name in sorted(os.listdir(work)):
        if name.endswith(".if"):
            with open(os.path.join(work, name), "rb") as f:
                units[name] = f.read()[512:]
        else:
            others.append(name)
    return units, others


def fresh(c, template, name):
    root = template + "_" + name
    shutil.rmtree(root, ignore_errors=True)
    shutil.copytree(template, root)
    return root


def check_same_units(c, template):
    """Writer on and off: the same messages, status and unit files."""
    results = []
    for name, extra in (("thread", {}), ("sync", SYNC)):
        root = fresh(c, template, name)
        r = run(c, root, extra, "-s", "1", "many.vhd")
        results.append((r.stderr, r.returncode, library(root)))
    c.expect("writer: status", results[0][1], 0)
    c.expect("writer: messages", results[0][0], results[1][0])
    c.expect("writer: unit names", sorted(results[0][2][0]), sorted(results[1][2][0]))
    c.expect("writer: unit count", len(results[0][2][0]), 2 + 2 * PAIRS)
    differing = [n for n in results[1][2][0] if results[0][2][0].get(n) != results[1][2][0][n]]
    c.expect("writer: unit bodies", differing, [])
    c.expect("writer: leftovers", results[0][2][1], [])


def check_late_failure(c, template):
    """A unit file whose write fails: reported with the save's own text and
    "fail to save", the old file kept, no temporary file, status 1. The
    synchronous run with the same failure reports the same lines and leaves
    the same library."""
    outcome = {}
    for name, extra in (("thread", {}), ("sync", SYNC)):
        root = fresh(c, template, "fail_" + name)
        first = run(c, root, extra, "-s", "1", "many.vhd")
        c.expect("late failure: first run (%s)" % name, first.returncode, 0)
        before, _ = library(root)
        # The 6th file written is the architecture of e1 (package, body,
        # e0, rtl of e0, e1 deferred until its architecture starts, rtl of e1).
        with open(os.path.join(root, "run", "many.vhd")) as f:
            changed = f.read().replace("inc(1)", "inc(101)")
        with open(os.path.join(root, "run", "many.vhd"), "w") as f:
            f.write(changed)
        r = run(c, root, dict(extra, HOX_TEST_FAIL_WRITE="6"), "-s", "1", "many.vhd")
        after, others = library(root)
        c.expect("late failure: status (%s)" % name, r.returncode, 1)
        c.expect("late failure: reports (%s)" % name, re.findall(r"error: .*", r.stderr), [
            "error: File `work/e1__rtl.if' can not be opened to save.",
            "error: fail to save (architecture rtl of e1).",
        ])
        c.expect("late failure: old file kept (%s)" % name, after.get("e1__rtl.if"),
                 before.get("e1__rtl.if"))
        c.expect("late failure: no temporary file (%s)" % name, others, [])
        outcome[name] = after
    c.expect("late failure: same library", outcome["thread"] == outcome["sync"], True)


def check_failed_unit_stays(c, template):
    """A package whose file fails while the units after it are analysed and
    unloaded stays in memory, as it does without the writer: a unit far
    later in the file still finds it, and the run reports only the failed
    save. The failing write takes a while in the writer, so the unloads meet
    the package's file still queued; had the package been unloaded, the late
    unit would have found no file to read it back from."""
    text = ("package p2 is\n  constant c : integer := 3;\nend p2;\n" + design(PAIRS) +
            "use work.p2.all;\nentity late is\n  port (y : out integer := c);\nend late;\n")
    for name, extra in (("thread", {}), ("sync", SYNC)):
        root = fresh(c, template, "stays_" + name)
        with open(os.path.join(root, "run", "stays.vhd"), "w") as f:
            f.write(text)
        r = run(c, root, dict(extra, HOX_TEST_FAIL_WRITE="1"), "-s", "1", "stays.vhd")
        c.expect("failed unit stays: status (%s)" % name, r.returncode, 1)
        c.expect("failed unit stays: reports (%s)" % name, re.findall(r"error: .*", r.stderr), [
            "error: File `work/p2.if' can not be opened to save.",
            "error: fail to save (package p2).",
        ])
        c.expect("failed unit stays: no file of it (%s)" % name,
                 "p2.if" in library(root)[0], False)


def check_stops(c, template):
    """A stop before the Nth rename leaves the same unit files with the
    writer as without, and each of them loads."""
    for n in (1, 2, 5, 9, 17, 40):
        kept = {}
        for name, extra in (("thread", {}), ("sync", SYNC)):
            root = fresh(c, template, "stop_%s" % name)
            r = run(c, root, dict(extra, HOX_TEST_STOP_AT_RENAME=str(n)), "-s", "1", "many.vhd")
            c.expect("stop %d: status (%s)" % (n, name), r.returncode, 99)
            kept[name], others = library(root)
            c.expect("stop %d: renamed files (%s)" % (n, name), len(kept[name]), n - 1)
            # Every file of a fresh library is new: its temporary file has no name.
            c.expect("stop %d: no temporary file (%s)" % (n, name), others, [])
            if name == "thread":
                # Every unit file left loads.
                for unit in kept[name]:
                    status, _ = pelloc_dump(c, root, os.path.join(root, "run"),
                                            unit[:-3].split("__"))
                    c.expect("stop %d: %s loads" % (n, unit), status, 0)
        c.expect("stop %d: same files" % n, kept["thread"] == kept["sync"], True)


def modes(root):
    work = os.path.join(root, "run", "work")
    return {n: os.stat(os.path.join(work, n)).st_mode & 0o7777 for n in os.listdir(work)}


def check_temporary_fallbacks(c, template):
    """Each way a temporary file can become the unit file, forced, with the
    writer and without: the same messages and unit files as the plain
    synchronous run, nothing else left in the library; new files get 0666
    less the umask, a replaced file keeps its mode (also one the umask would
    not give)."""
    reference = fresh(c, template, "fallback_reference")
    plain = run(c, reference, SYNC, "-s", "1", "many.vhd", mask=0o027)
    expected = library(reference)[0]
    forced = ("", "named", "no-proc", "appeared", "flush")
    for how in forced:
        for name, extra in (("thread", {}), ("sync", SYNC)):
            label = "%s (%s)" % (how or "anonymous", name)
            env = dict(extra, HOX_TEST_TEMPORARY=how) if how else extra
            root = fresh(c, template, "fallback")
            r = run(c, root, env, "-s", "1", "many.vhd", mask=0o027)
            units, others = library(root)
            c.expect("fallback %s: status" % label, r.returncode, 0)
            c.expect("fallback %s: messages" % label, r.stderr, plain.stderr)
            c.expect("fallback %s: unit bodies" % label,
                     sorted(n for n in expected if units.get(n) != expected[n]), [])
            c.expect("fallback %s: leftovers" % label, others, [])
            c.expect("fallback %s: new modes" % label,
                     sorted(set(modes(root).values())), [0o640])
            # Again over the same library, with modes of the owner's own.
            work = os.path.join(root, "run", "work")
            os.chmod(os.path.join(work, "e1__rtl.if"), 0o604)
            os.chmod(os.path.join(work, "pk.if"), 0o600)
            again = run(c, root, env, "-s", "1", "many.vhd", mask=0o027)
            units, others = library(root)
            c.expect("fallback %s: second status" % label, again.returncode, 0)
            c.expect("fallback %s: second unit bodies" % label,
                     sorted(n for n in expected if units.get(n) != expected[n]), [])
            c.expect("fallback %s: second leftovers" % label, others, [])
            kept = modes(root)
            c.expect("fallback %s: kept modes" % label,
                     (kept["e1__rtl.if"], kept["pk.if"], kept["e2__rtl.if"]),
                     (0o604, 0o600, 0o640))


def main():
    c = Checker(*sys.argv[1:5])
    template = check_standard(c)
    with open(os.path.join(template, "run", "many.vhd"), "w") as f:
        f.write(design(PAIRS))
    for check in (check_same_units, check_late_failure, check_failed_unit_stays, check_stops, check_temporary_fallbacks):
        check(c, template)
    for name in os.listdir(os.path.dirname(template)):
        if name.startswith(os.path.basename(template)):
            shutil.rmtree(os.path.join(os.path.dirname(template), name), ignore_errors=True)
    print("%d failure(s)" % c.failures)
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
