#!/usr/bin/env python3
"""Runs the built mordane with its writer thread (the default) and with
synchronous saves (HOX_TEST_SYNCHRONOUS_SAVES) on the same design and checks
that the writer changes nothing but where a late failure is reported: the
same messages, status and unit files for many units; a write that fails
(HOX_TEST_FAIL_WRITE) reported with the save's texts, the old unit file kept,
no temporary file left and status 1; a stop before the Nth rename
(HOX_TEST_STOP_AT_RENAME) leaving the same unit files, which load, and no
temporary file; each fallback of the temporary files (HOX_TEST_TEMPORARY)
giving the same unit files with the modes a new or replaced file must have;
writes that fail from the Nth on (HOX_TEST_FAIL_WRITE=N+, or a full file
system) and a run ended by the twelfth or a fatal error naming or saving
every announced unit; the temporary files a stopped run left removed by the
next run, by their exact name and only when unlocked, those of a live run
beside it (HOX_TEST_PAUSE_AT_RENAME) left alone.

usage: check_background_saves.py MORDANE BUILD_TREE LIBRARY_SOURCES DATA_DIR
"""
import fcntl
import os
import re
import shutil
import signal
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


UNIT_LINE = re.compile(r"^\.\.\. (Package declaration|Package body|Entity declaration|"
                       r"Architecture body), (\w+)$")


def unit_files(stderr):
    """The units of the messages in their order, each as (report name, unit
    file), and the report names of those announced with "Saving"."""
    units, announced, entity = [], [], None
    for line in stderr.splitlines():
        m = UNIT_LINE.match(line)
        if m:
            kind, name = m.groups()
            if kind == "Entity declaration":
                entity = name
                units.append(("entity " + name, name + ".if"))
            elif kind == "Architecture body":
                units.append(("architecture %s of %s" % (name, entity),
                              "%s__%s.if" % (entity, name)))
            elif kind == "Package body":
                units.append(("package body " + name, "%s__%s.if" % (name, name)))
            else:
                units.append(("package " + name, name + ".if"))
        elif line.startswith("    Saving "):
            announced.append(units[-1][0])
    return units, announced


def check_accounted(c, label, r, root, summary):
    """Every unit announced with "Saving" has its file in the (fresh) library
    or is named by "fail to save", never both; each failure is named once,
    with the unit file's report just before it, in the order of the saves;
    the status is 1 and no temporary file is left. `summary`: whether the
    file's summary line must end the messages (with the count of the
    counted reports), or must not be there."""
    units, announced = unit_files(r.stderr)
    files, others = library(root)
    file_of = dict(units)
    errors = re.findall(r"^many\.vhd\(\d+\): (?:syntactic )?error: (.*)$", r.stderr, re.M)
    named = [m[len("fail to save ("):-2] for m in errors if m.startswith("fail to save (")]
    c.expect("%s: status" % label, r.returncode, 1)
    c.expect("%s: some unit failed" % label, len(named) > 0, True)
    c.expect("%s: each announced unit saved or named" % label,
             [u for u in announced if (file_of[u] in files) == (u in named)], [])
    c.expect("%s: named units have no file" % label,
             [u for u in named if file_of.get(u) in files], [])
    c.expect("%s: each failure named once" % label, len(named), len(set(named)))
    order = [u for u, _ in units]
    c.expect("%s: failures in save order" % label, named, sorted(named, key=order.index))
    pairs = [(errors[i], errors[i + 1]) for i in range(len(errors) - 1)
             if errors[i + 1].startswith("fail to save (")]
    c.expect("%s: each failure after its file's report" % label,
             [b for a, b in pairs if a != "File `work/%s' can not be opened to save."
              % file_of[b[len("fail to save ("):-2]]], [])
    c.expect("%s: no temporary file" % label, others, [])
    tail = "File: many.vhd, Errors: %d\n\n" % len(errors)
    c.expect("%s: summary line" % label, r.stderr.endswith(tail), summary)
    c.expect("%s: no other summary" % label, r.stderr.count("File: many.vhd, Errors:"),
             1 if summary else 0)


def check_failures_from_nth(c, template):
    """Unit files that fail from the Nth write on, as on a full disk: with the
    writer the reports of the late failures pass the twelfth error, which ends
    the run only once every queued file was written and every failure named;
    without it the first failure is named at once and the file's later units
    are not saved. Either way the file's summary line ends the messages."""
    for n in (1, 6, 30):
        for name, extra in (("thread", {}), ("sync", SYNC)):
            root = fresh(c, template, "full_%s" % name)
            r = run(c, root, dict(extra, HOX_TEST_FAIL_WRITE="%d+" % n), "-s", "1", "many.vhd")
            check_accounted(c, "fail from %d (%s)" % (n, name), r, root, True)


def check_full_disk(c, template):
    """The same on a real full disk: a work library on a 300 KiB file system
    (mounted where the test may mount one; skipped elsewhere)."""
    for name, extra in (("thread", {}), ("sync", SYNC)):
        root = fresh(c, template, "disk_%s" % name)
        work = os.path.join(root, "run", "work")
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=300k", "tmpfs", work],
                                 capture_output=True).returncode == 0
        if not mounted:
            print("full disk: no file system can be mounted here, skipped")
            return
        try:
            r = run(c, root, extra, "-s", "1", "many.vhd")
            check_accounted(c, "full disk (%s)" % name, r, root, True)
        finally:
            subprocess.run(["umount", work])


def check_other_ends(c, template):
    """The run ended by the twelfth error of the source text, or by a fatal
    error, while saves that fail are still queued: every announced unit is
    still saved or named before the process ends, and no summary line is
    written (the synchronous saves end there without one too)."""
    errors = "".join("  constant k%d : integer := undefined%d;\n" % (i, i) for i in range(12))
    endings = {
        "twelfth error": "package bad is\n%send bad;\n" % errors,
        "fatal error": "library gone;\nuse gone.p.all;\npackage bad is\nend bad;\n",
    }
    for ending, text in endings.items():
        for name, extra in (("thread", {}), ("sync", SYNC)):
            root = fresh(c, template, "ends_%s" % name)
            with open(os.path.join(root, "etc", ".HOXRC"), "a") as f:
                f.write("LIBRARY GONE $HOX/gone\n")
            with open(os.path.join(root, "run", "many.vhd"), "a") as f:
                f.write(text)
            # The last five unit files fail: their reports alone stay below
            # the twelfth error, so the text's own error or the fatal one
            # ends the run, whenever the writer meets the failures.
            r = run(c, root, dict(extra, HOX_TEST_FAIL_WRITE="%d+" % (2 * PAIRS - 2)),
                    "-s", "1", "many.vhd")
            check_accounted(c, "%s (%s)" % (ending, name), r, root, False)


def temporaries(root):
    work = os.path.join(root, "run", "work")
    return sorted(n for n in os.listdir(work) if n.startswith(".hox-save-"))


def reference_units(c, template):
    """The unit files of a plain synchronous run of the design."""
    root = fresh(c, template, "reference")
    run(c, root, SYNC, "-s", "1", "many.vhd")
    return library(root)[0]


def check_stopped_run_cleaned(c, template):
    """A run stopped before a rename leaves its named temporary files (the
    saving thread made one for each queued save); the next complete run
    removes them all and writes the same unit files as a clean run."""
    expected = reference_units(c, template)
    for name, extra in (("thread", {}), ("sync", SYNC)):
        root = fresh(c, template, "stopped_" + name)
        stop = dict(extra, HOX_TEST_TEMPORARY="named", HOX_TEST_STOP_AT_RENAME="5")
        c.expect("stopped (%s): status" % name, run(c, root, stop, "-s", "1", "many.vhd").returncode, 99)
        c.expect("stopped (%s): temporaries left" % name, len(temporaries(root)) > 0, True)
        r = run(c, root, extra, "-s", "1", "many.vhd")
        units, others = library(root)
        c.expect("after a stop (%s): status" % name, r.returncode, 0)
        c.expect("after a stop (%s): leftovers" % name, others, [])
        c.expect("after a stop (%s): unit bodies" % name,
                 sorted(n for n in expected if units.get(n) != expected[n]), [])


def check_cleaning_rule(c, template):
    """Only regular files of exactly a temporary file's name that no process
    holds locked are removed: other names, a directory, links, a FIFO and a
    file locked by a live process stay as they are."""
    root = fresh(c, template, "rule")
    work = os.path.join(root, "run", "work")
    outside = os.path.join(root, "outside")
    with open(outside, "w") as f:
        f.write("outside")
    stale = [".hox-save-123-4", ".hox-save-0-0", ".hox-save-%d-1" % os.getpid()]
    kept = [".hox-save-123-4x", ".hox-save--4", ".hox-save-123-", ".hox-save-123",
            ".hox-save-12a-3", "x.hox-save-1-1", ".hox-save-1-1.if", ".hox-save-1-1 "]
    for n in stale + kept:
        with open(os.path.join(work, n), "w") as f:
            f.write("left")
    os.mkdir(os.path.join(work, ".hox-save-5-5"))
    os.symlink(outside, os.path.join(work, ".hox-save-6-6"))
    os.symlink(os.path.join(work, "none"), os.path.join(work, ".hox-save-6-7"))
    os.mkfifo(os.path.join(work, ".hox-save-7-7"))
    locked = os.path.join(work, ".hox-save-8-8")
    with open(locked, "w") as held:
        held.write("live")
        held.flush()
        fcntl.flock(held, fcntl.LOCK_EX)
        r = subprocess.run([c.mordane, "-s", "1", "many.vhd"], env=dict(os.environ, HOX=root),
                           capture_output=True, text=True, cwd=os.path.join(root, "run"),
                           timeout=60)
        c.expect("rule: status", r.returncode, 0)
        c.expect("rule: no message of the clean-up", "hox-save" in r.stderr, False)
        left = set(os.listdir(work))
        c.expect("rule: stale files removed", [n for n in stale if n in left], [])
        others = kept + [".hox-save-5-5", ".hox-save-6-6", ".hox-save-6-7", ".hox-save-7-7",
                         ".hox-save-8-8"]
        c.expect("rule: other names kept", [n for n in others if n not in left], [])
    with open(locked) as f:
        c.expect("rule: locked file untouched", f.read(), "live")
    with open(outside) as f:
        c.expect("rule: link target untouched", f.read(), "outside")


def check_live_run_beside(c, template):
    """A run stopped (alive) before a rename holds its named temporary files
    locked: a complete run in the same library meanwhile leaves them alone,
    and the first run, continued, publishes them and ends cleanly."""
    expected = reference_units(c, template)
    for name, extra in (("thread", {}), ("sync", SYNC)):
        root = fresh(c, template, "beside_" + name)
        env = dict(os.environ, HOX=root, HOX_TEST_TEMPORARY="named",
                   HOX_TEST_PAUSE_AT_RENAME="5", **extra)
        first = subprocess.Popen([c.mordane, "-s", "1", "many.vhd"], env=env,
                                 cwd=os.path.join(root, "run"),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        _, status = os.waitpid(first.pid, os.WUNTRACED)
        c.expect("beside (%s): first run paused" % name, os.WIFSTOPPED(status), True)
        if not os.WIFSTOPPED(status):
            first.wait()
            continue
        # Its files are locked, but for one it may have been creating when it
        # stopped: removed meanwhile, that one is made again under a new name.
        work = os.path.join(root, "run", "work")
        held, unlocked = [], []
        for n in temporaries(root):
            with open(os.path.join(work, n)) as f:
                try:
                    fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
                    unlocked.append(n)
                except BlockingIOError:
                    held.append(n)
        c.expect("beside (%s): first run's temporaries" % name, len(held) > 0, True)
        c.expect("beside (%s): unlocked temporaries" % name, len(unlocked) <= 1, True)
        second = run(c, root, extra, "-s", "1", "many.vhd")
        c.expect("beside (%s): second status" % name, second.returncode, 0)
        c.expect("beside (%s): first run's temporaries kept" % name,
                 [n for n in held if n not in temporaries(root)], [])
        os.kill(first.pid, signal.SIGCONT)
        _, err = first.communicate(timeout=60)
        c.expect("beside (%s): first status" % name, first.returncode, 0)
        c.expect("beside (%s): first run's reports" % name, "error" in err.decode(), False)
        units, others = library(root)
        c.expect("beside (%s): leftovers" % name, others, [])
        c.expect("beside (%s): unit bodies" % name,
                 sorted(n for n in expected if units.get(n) != expected[n]), [])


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
    for check in (check_same_units, check_late_failure, check_failed_unit_stays, check_stops,
                  check_temporary_fallbacks, check_failures_from_nth, check_full_disk,
                  check_other_ends,
                  check_stopped_run_cleaned, check_cleaning_rule, check_live_run_beside):
        check(c, template)
    for name in os.listdir(os.path.dirname(template)):
        if name.startswith(os.path.basename(template)):
            shutil.rmtree(os.path.join(os.path.dirname(template), name), ignore_errors=True)
    print("%d failure(s)" % c.failures)
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
