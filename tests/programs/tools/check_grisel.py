#!/usr/bin/env python3
"""grisel on units that mordane stored without checking (-t): the exact
reports of each broken rule on standard error, exit status 0 (the count of
semantic errors does not change it), the -o file created and left empty; a
legal unit gives no report; the twelfth report ends the run with status 1.
The reports must also be the ones mordane gives when it checks the same text.

usage: check_grisel.py MORDANE GRISEL BUILD_TREE DATA_DIR
BUILD_TREE holds etc/.HOXRC and the analysed STD and IEEE libraries (read,
never written); DATA_DIR holds the sources and the .expected standard errors.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

BANNER = ("\nVHDL Semantic Checker (HOX version 2.8)\n"
          "Part of the HOX suite of VHDL tools.\n"
          "Works on one design unit stored in the work library.\n\n")

# (source, mordane level, grisel names, golden standard error, status)
CASES = [
    ("broken.vhd", "1", ["counter", "rtl"], "broken_rtl.expected", 0),
    ("broken.vhd", "1", ["Counter"], None, 0),
    ("legal.vhd", "1", ["adder", "rtl"], None, 0),
    ("legal.vhd", "1", ["adder"], None, 0),
    ("many.vhd", "0", ["many", "rtl"], "many_rtl.expected", 1),
]


class Checker:
    def __init__(self, mordane, grisel, build, data, tmp):
        self.mordane, self.grisel, self.build, self.data, self.tmp = mordane, grisel, build, data, tmp
        self.failures = 0

    def expect(self, what, got, want):
        if got != want:
            self.failures += 1
            print("FAIL %s:\n  got      %r\n  expected %r" % (what, got, want))

    def run(self, cwd, args):
        return subprocess.run(args, cwd=cwd, env=dict(os.environ, HOX=self.build),
                              capture_output=True, text=True)

    def stored(self, source, level):
        """A run directory whose WORK holds the units of source, stored unchecked."""
        run = os.path.join(self.tmp, source + "." + level)
        if not os.path.isdir(run):
            os.makedirs(os.path.join(run, "work"))
            shutil.copy(os.path.join(self.data, source), run)
            r = self.run(run, [self.mordane, "-t", "-s", level, source])
            self.expect("mordane -t %s: status" % source, r.returncode, 0)
        return run


def reports(stderr):
    """The report lines of a run's standard error: "<file>(<line>): ..."."""
    return [line for line in stderr.splitlines() if re.match(r"^\S+\(\d+\): ", line)]


def main(argv):
    if len(argv) != 5:
        print(__doc__)
        return 2
    mordane, grisel, build, data = (os.path.abspath(a) for a in argv[1:5])
    with tempfile.TemporaryDirectory(prefix="hox_grisel_") as tmp:
        c = Checker(mordane, grisel, build, data, tmp)
        for source, level, names, golden, status in CASES:
            run = c.stored(source, level)
            what = "grisel %s (%s)" % (" ".join(names), source)
            header = "Check semantics of design unit (%s)\n\n" % " ".join(names)
            if golden:
                with open(os.path.join(data, golden)) as f:
                    want = BANNER + header + f.read()
            else:
                want = BANNER + header + "\n"
            r = c.run(run, [grisel] + names)
            c.expect(what + ": status", r.returncode, status)
            c.expect(what + ": stderr", r.stderr, want)
            c.expect(what + ": stdout", r.stdout, "")
            # -o: the file is created and stays empty; the reports stay on
            # standard error, and a finished run names the file.
            out = os.path.join(run, "report.txt")
            with open(out, "w") as f:
                f.write("old contents\n")
            r = c.run(run, [grisel, "-o", "report.txt"] + names)
            closing = "\nfile (report.txt) is created.\n" if status == 0 else ""
            c.expect(what + " -o: status", r.returncode, status)
            c.expect(what + " -o: stderr", r.stderr, want + closing)
            with open(out) as f:
                c.expect(what + " -o: file", f.read(), "")

        # The same rules as mordane's own check of the text reports them.
        for source, level, golden in [("broken.vhd", "1", "broken_rtl.expected")]:
            run = os.path.join(tmp, "checked")
            os.makedirs(os.path.join(run, "work"))
            shutil.copy(os.path.join(data, source), run)
            r = c.run(run, [mordane, "-s", level, source])
            with open(os.path.join(data, golden)) as f:
                want = reports(f.read())
            c.expect("mordane's reports on %s" % source, reports(r.stderr), want)
            c.expect("reports in %s" % golden, len(want) > 0, True)
    print("%d failure(s)" % c.failures)
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
