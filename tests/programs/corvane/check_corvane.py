#!/usr/bin/env python3
"""Runs the built corvane on real VHDL files in temporary HOX trees and checks
the Verilog files it writes, its messages on standard error and its exit
status: golden translations, then the driver's command line, output names,
missing and unwritable files.

usage: check_corvane.py CORVANE BUILD_TREE DATA_DIR
BUILD_TREE holds the analysed STD and IEEE libraries (read, never written).
DATA_DIR holds the VHDL fixtures and golden/<case>/ with the expected output
files and `messages` (standard error after the banner, object counts as N).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

BANNER = ("\nVHDL to Verilog Netlist Translator, version v1.0\n"
          "    Writes one Verilog module per VHDL architecture body.\n"
          "    Part of the HOX suite of VHDL tools.\n\n")


def usage(path):
    return ("Usage: %s [options] VHDL_sources ...\n" % path + "\nOptions:\n"
            "\t-o file : output VHDL code to a file. [default STDOUT]\n"
            "\t-s      : apply VHDL'93 specification. [not default]\n"
            "\t-t      : turn off semantic checking.\n"
            "\t-v      : turn off verbose mode.\n"
            "\t-h      : print help messages.\n")


# Golden translations: (case, options, source files, exit status). The case's
# folder holds every output file the run must write, and no other is written.
GOLDEN = [
    ("gates", [], ["gates.vhd"], 0),            # modes, ranges, plain expressions
    ("logic", [], ["logic.vhd"], 0),            # IEEE std_logic ports and wires
    ("wide", [], ["wide.vhd"], 0),              # lines wrapped at 80 columns
    ("conditional", [], ["conditional.vhd"], 1),  # what the netlist cannot hold
    ("units", [], ["units.vhd"], 1),            # units without modules, two modules of one entity
    ("outside", [], ["outside.vhd"], 1),        # more of what the netlist leaves out
    ("lines", [], ["lines.vhd"], 1),            # each message at its construct's line, named
    ("notentity", [], ["notentity.vhd"], 1),    # an architecture of a package writes no module
    ("broken", [], ["broken.vhd"], 1),          # a syntax error in an architecture
    ("empty", [], ["empty.vhd"], 1),            # a file without a design unit
    ("vhdl93", ["-s"], ["vhdl93.vhd"], 0),      # a VHDL-93 waveform accepted with -s
    ("vhdl87", [], ["vhdl93.vhd"], 1),          # ... and reported without it
    ("instances", [], ["instances.vhd"], 0),    # named, positional, open, by elements
    ("direct93", ["-s"], ["direct93.vhd"], 0),  # entity and configuration instances
    ("literals93", ["-s"], ["literals93.vhd"], 0),  # literal actuals of in ports as constants
    ("cross", [], ["leaf.vhd", "leaf_inv.vhd"], 0),   # an entity from the previous file
    ("orphan", [], ["orphan.vhd", "leaf.vhd"], 1),    # an abandoned file, then the next
    ("twelve", [], ["twelve.vhd", "gates.vhd"], 1),   # the twelfth counted error ends the run
]


class Checker:
    def __init__(self, corvane, build, data):
        self.corvane, self.build, self.data = corvane, build, data
        self.failures = 0
        self.checks = 0
        self.roots = []

    def expect(self, what, got, want):
        self.checks += 1
        if got != want:
            self.failures += 1
            print("FAIL %s:\n  got      %r\n  expected %r" % (what, got, want))

    def tree(self):
        """A fresh HOX tree naming the build's STD and IEEE and a relative
        WORK, with a run directory holding copies of the VHDL fixtures."""
        root = tempfile.mkdtemp(prefix="hox_corvane_")
        self.roots.append(root)
        os.makedirs(os.path.join(root, "etc"))
        os.makedirs(os.path.join(root, "run", "work"))
        with open(os.path.join(root, "etc", ".HOXRC"), "w") as f:
            f.write("LIBRARY STD %s/lib/std\nLIBRARY IEEE %s/lib/ieee\nLIBRARY WORK work\n"
                    % (self.build, self.build))
        for name in os.listdir(self.data):
            if name.endswith(".vhd"):
                shutil.copy(os.path.join(self.data, name), os.path.join(root, "run"))
        return root

    def run(self, root, args, cwd=None):
        env = dict(os.environ, HOX=root)
        r = subprocess.run([self.corvane] + args, env=env, capture_output=True, text=True,
                           cwd=cwd or os.path.join(root, "run"), stdin=subprocess.DEVNULL)
        # The Verilog text goes to the output files, never to the caller's
        # standard output; nothing is written into the work library.
        self.expect("standard output of %s" % args, r.stdout, "")
        self.expect("work library after %s" % args, os.listdir(os.path.join(root, "run", "work")), [])
        return r

    def messages(self, what, r):
        """Standard error after the banner, with the object counts blanked."""
        self.expect("banner of %s" % what, r.stderr[:len(BANNER)], BANNER)
        return re.sub(r"==> `\d+'", "==> `N'", r.stderr[len(BANNER):])


def read(path):
    with open(path) as f:
        return f.read()


def veri_files(root):
    """Every .veri file below the run directory, relative to it."""
    top = os.path.join(root, "run")
    found = []
    for d, _, names in os.walk(top):
        found += [os.path.relpath(os.path.join(d, n), top) for n in names if n.endswith(".veri")]
    return sorted(found)


def check_golden(c):
    for case, options, files, status in GOLDEN:
        root = c.tree()
        r = c.run(root, options + files)
        golden = os.path.join(c.data, "golden", case)
        c.expect("%s: status" % case, r.returncode, status)
        c.expect("%s: messages" % case, c.messages(case, r), read(os.path.join(golden, "messages")))
        outputs = sorted(n for n in os.listdir(golden) if n.endswith(".veri"))
        c.expect("%s: output files" % case, veri_files(root), outputs)
        for name in outputs:
            path = os.path.join(root, "run", name)
            if os.path.exists(path):
                c.expect("%s: %s" % (case, name), read(path), read(os.path.join(golden, name)))


def check_usage_paths(c):
    """Help, option errors and no source file: banner and usage, status 1,
    nothing translated."""
    root = c.tree()
    p = c.corvane
    cases = [
        ([], ""),
        (["-h"], ""),
        (["-h", "gates.vhd"], ""),                       # -h translates nothing
        (["-s", "-t", "-v"], ""),                        # only options
        (["-o", "out.v"], ""),
        (["-x", "gates.vhd"], "%s: invalid option -- 'x'\n" % p),
        (["-s", "-q", "-t", "gates.vhd"], "%s: invalid option -- 'q'\n" % p),
        (["-o"], "%s: option requires an argument -- 'o'\n" % p),
    ]
    for args, diagnostic in cases:
        r = c.run(root, args)
        c.expect("status of %s" % args, r.returncode, 1)
        c.expect("stderr of %s" % args, r.stderr, diagnostic + BANNER + usage(p))
    c.expect("nothing translated by the usage paths", veri_files(root), [])


def check_output_names(c):
    """The output file is the source's base name cut at its first "." plus
    ".veri", in the source's own directory; -o names it outright."""
    cases = [
        # (source as given, where the fixture is copied to, run directory, output as printed)
        ("a.b.vhd", "a.b.vhd", ".", "a.veri"),
        ("dir.x/a.vhd", "dir.x/a.vhd", ".", "dir.x/a.veri"),
        ("../src/a.vhd", "src/a.vhd", "sub", "../src/a.veri"),
        ("./gates.vhd", "gates.vhd", ".", "./gates.veri"),
        ("noext", "noext", ".", "noext.veri"),
        ("d.1/e.2/f", "d.1/e.2/f", ".", "d.1/e.2/f.veri"),
    ]
    want = read(os.path.join(c.data, "golden", "gates", "gates.veri"))
    for given, place, cwd, output in cases:
        root = c.tree()
        run = os.path.join(root, "run")
        os.makedirs(os.path.join(run, os.path.dirname(place)), exist_ok=True)
        os.makedirs(os.path.join(run, cwd, "work"), exist_ok=True)   # WORK is relative
        if place != "gates.vhd":
            shutil.copy(os.path.join(run, "gates.vhd"), os.path.join(run, place))
        r = c.run(root, [given], cwd=os.path.join(run, cwd))
        c.expect("%s: status" % given, r.returncode, 0)
        c.expect("%s: created line" % given, r.stderr.endswith("file (%s) is created.\n" % output), True)
        written = os.path.normpath(os.path.join(cwd, output))
        c.expect("%s: files written" % given, veri_files(root), [written])
        if os.path.exists(os.path.join(run, written)):
            c.expect("%s: text" % given, read(os.path.join(run, written)), want)

    # -o: every source file writes the named file afresh, so it holds the
    # last one's translation; no derived name is used.
    root = c.tree()
    r = c.run(root, ["-o", "net.v", "gates.vhd", "logic.vhd"])
    c.expect("-o two files: status", r.returncode, 0)
    c.expect("-o two files: created lines", re.findall(r"file \((.*)\) is created", r.stderr),
             ["net.v", "net.v"])
    c.expect("-o two files: no derived names", veri_files(root), [])
    c.expect("-o two files: text", read(os.path.join(root, "run", "net.v")),
             read(os.path.join(c.data, "golden", "logic", "logic.veri")))


def check_two_files(c):
    """Two files without -o: two outputs, each after its own source, and the
    error count of each file counts that file's errors only; the first file's
    errors make the run's status 1, though the second is clean."""
    root = c.tree()
    r = c.run(root, ["conditional.vhd", "gates.vhd"])
    c.expect("two files: status", r.returncode, 1)
    c.expect("two files: counts", re.findall(r"\n(\S+): errors: (\d+)\n", r.stderr),
             [("conditional.vhd", "3"), ("gates.vhd", "0")])
    c.expect("two files: created lines", re.findall(r"file \((.*)\) is created", r.stderr),
             ["conditional.veri", "gates.veri"])
    for name, case in (("conditional.veri", "conditional"), ("gates.veri", "gates")):
        c.expect("two files: %s" % name, read(os.path.join(root, "run", name)),
                 read(os.path.join(c.data, "golden", case, name)))


def check_missing_sources(c):
    """A source that cannot be opened ends the run with status 1: the files
    before it stay translated, the ones after it are not touched, and its own
    output (or the -o file) is neither created nor emptied."""
    gates = read(os.path.join(c.data, "golden", "gates", "gates.veri"))
    for options, target in (([], "gates.veri"), (["-o", "net.v"], "net.v")):
        root = c.tree()
        run = os.path.join(root, "run")
        with open(os.path.join(run, "missing.veri"), "w") as f:
            f.write("kept\n")
        r = c.run(root, options + ["gates.vhd", "missing.vhd", "logic.vhd"])
        what = "missing middle file %s" % options
        c.expect(what + ": status", r.returncode, 1)
        c.expect(what + ": last message", r.stderr.endswith(
            "file (%s) is created.\nerror: not opened file (missing.vhd)\n\n" % target), True)
        c.expect(what + ": third file untouched", "logic.vhd" in r.stderr, False)
        c.expect(what + ": first translation kept", read(os.path.join(run, target)), gates)
        c.expect(what + ": old output kept", read(os.path.join(run, "missing.veri")), "kept\n")
        c.expect(what + ": no third output", os.path.exists(os.path.join(run, "logic.veri")), False)

    root = c.tree()
    os.makedirs(os.path.join(root, "run", "folder.vhd"))
    r = c.run(root, ["folder.vhd"])
    c.expect("directory as source: status", r.returncode, 1)
    c.expect("directory as source: messages", r.stderr,
             BANNER + "error: not opened file (folder.vhd)\n\n")
    c.expect("directory as source: nothing written", veri_files(root), [])


def check_unwritable_outputs(c):
    """An output that cannot be created, or that is a source file of the run,
    is an error for that file; the run goes on and ends with status 1. A
    failed write is not reported as a created file."""
    root = c.tree()
    run = os.path.join(root, "run")
    os.makedirs(os.path.join(run, "gates.veri"))        # a directory in the way
    r = c.run(root, ["gates.vhd", "logic.vhd"])
    c.expect("uncreatable output: status", r.returncode, 1)
    c.expect("uncreatable output: messages", r.stderr.startswith(
        BANNER + "error: not created file (gates.veri)\n\nAnalyze VHDL file (logic.vhd)\n"), True)
    c.expect("uncreatable output: next file translated", read(os.path.join(run, "logic.veri")),
             read(os.path.join(c.data, "golden", "logic", "logic.veri")))

    r = c.run(root, ["-o", "no/such/dir/net.v", "gates.vhd"])
    c.expect("-o in a missing directory: status", r.returncode, 1)
    c.expect("-o in a missing directory: messages", r.stderr,
             BANNER + "error: not created file (no/such/dir/net.v)\n\n")

    # An output that is one of the run's source files, under any spelling,
    # is refused for every file that would write it; the sources stay.
    sources = {n: read(os.path.join(run, n)) for n in ("gates.vhd", "logic.vhd")}
    shutil.copy(os.path.join(run, "gates.vhd"), os.path.join(run, "copy.veri"))
    shutil.copy(os.path.join(run, "gates.vhd"), os.path.join(run, "copy.vhd"))
    sources["copy.veri"] = read(os.path.join(run, "copy.veri"))
    cases = [
        (["-o", "gates.vhd", "gates.vhd"], ["gates.vhd"]),
        (["-o", "./gates.vhd", "gates.vhd"], ["./gates.vhd"]),
        (["-o", "logic.vhd", "gates.vhd", "logic.vhd"], ["logic.vhd", "logic.vhd"]),
        (["copy.veri"], ["copy.veri"]),
        (["copy.vhd", "copy.veri"], ["copy.veri", "copy.veri"]),
    ]
    for args, refused in cases:
        r = c.run(root, args)
        c.expect("output is a source %s: status" % args, r.returncode, 1)
        c.expect("output is a source %s: refusals" % args,
                 re.findall(r"error: output file \((.*)\) is a source file\n\n", r.stderr), refused)
        c.expect("output is a source %s: nothing analysed" % args, "Analyze" in r.stderr, False)
        for name, text in sources.items():
            c.expect("output is a source %s: %s kept" % (args, name), read(os.path.join(run, name)),
                     text)

    if os.path.exists("/dev/full"):
        r = c.run(root, ["-o", "/dev/full", "gates.vhd"])
        c.expect("write failure: status", r.returncode, 1)
        c.expect("write failure: message", r.stderr.endswith(
            "gates.vhd: errors: 0\n\nerror: not written file (/dev/full)\n\n"), True)
        c.expect("write failure: not created", "is created" in r.stderr, False)


def main():
    corvane, build, data = sys.argv[1:4]
    c = Checker(corvane, build, data)
    for check in (check_golden, check_usage_paths, check_output_names, check_two_files,
                  check_missing_sources, check_unwritable_outputs):
        check(c)
    for root in c.roots:
        shutil.rmtree(root, ignore_errors=True)
    print("%d passed, %d failed" % (c.checks - c.failures, c.failures))
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
