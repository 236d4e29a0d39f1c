#!/usr/bin/env python3
"""Runs mordane (with its check), corvane, pelloc, tarbo and grisel on
generated designs as long as the source allows: a sum of TERMS terms, an
`and` chain of TERMS operands and a function with TERMS elsif branches. The
walks over such designs must neither overflow the stack nor change the text:
every run ends with status 0, and each output is the one that the same
design with a few terms predicts (the short design is run first, its output
checked against the pattern, then the pattern is grown to TERMS).

usage: check_long_designs.py DESIGN MORDANE CORVANE PELLOC TARBO GRISEL BUILD_TREE TERMS
DESIGN is one of sum, and, elsif; BUILD_TREE holds the analysed STD and IEEE
libraries (read, never written).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def sum_design(n):
    return ("package sums is\n  constant c : integer := %s;\nend sums;\n"
            % " + ".join(["1"] * n))


def and_design(n):
    return ("package chains is\n"
            "  constant v : bit_vector(0 to 1) := \"01\";\n"
            "  constant k : bit_vector(0 to 1) := %s;\n"
            "end chains;\n" % " and ".join(["v"] * n))


def elsif_design(n):
    lines = ["package branches is", "  function f(x : integer) return integer;", "end branches;",
             "package body branches is", "  function f(x : integer) return integer is", "  begin",
             "    if x = 0 then", "      return 0;"]
    for i in range(1, n):
        lines += ["    elsif x = %d then" % i, "      return %d;" % i]
    lines += ["    end if;", "    return -1;", "  end f;", "end branches;"]
    return "\n".join(lines) + "\n"


def grouped(operands, operator):
    """The printer's text of a chain leaning left: every inner operator in
    parentheses, ((a op a) op a) op a."""
    text = "%s %s %s" % (operands[0], operator, operands[1])
    for i, operand in enumerate(operands[2:]):
        text = "%s %s %s" % ("(%s)" % text, operator, operand)
    return text


def elsif_text(n):
    return " ".join("elsif x = %d then return %d;" % (i, i) for i in range(1, n))


# Each design: its generator, its units as the unit tools name them, and the
# part of tarbo's text (whitespace folded) that grows with the design.
DESIGNS = {
    "sum": (sum_design, [["sums"]], lambda n: grouped(["1"] * n, "+")),
    "and": (and_design, [["chains"]], lambda n: grouped(["v"] * n, "and")),
    "elsif": (elsif_design, [["branches"], ["branches", "branches"]], elsif_text),
}


def folded(text):
    return re.sub(r"\s+", " ", text)


def counts_blanked(text):
    """Analyser messages with the object counts and the file name blanked."""
    text = re.sub(r"Saving \d+ objects", "Saving N objects", text)
    text = re.sub(r"`\d+' objects", "`N' objects", text)
    return re.sub(r"design_\d+\.(vhd|veri)", r"design.\1", text)


class Finished:
    """The status and output of a finished program."""
    def __init__(self, process):
        self.stdout, self.stderr = process.communicate()
        self.returncode = process.returncode


class Checker:
    def __init__(self, paths, build):
        self.paths, self.build, self.failures = paths, build, 0

    def expect(self, what, got, want):
        if got != want:
            self.failures += 1
            if isinstance(got, str) and len(got) > 400:
                at = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b),
                          min(len(got), len(want)))
                got, want = "...%s..." % got[max(0, at - 80):at + 80], "...%s..." % want[max(0, at - 80):at + 80]
            print("FAIL %s:\n  got      %r\n  expected %r" % (what, got, want))

    def tree(self):
        root = tempfile.mkdtemp(prefix="hox_long_")
        os.makedirs(os.path.join(root, "etc"))
        with open(os.path.join(root, "etc", ".HOXRC"), "w") as f:
            f.write("LIBRARY STD %s/lib/std\nLIBRARY IEEE %s/lib/ieee\nLIBRARY WORK work\n"
                    % (self.build, self.build))
        for run in ("run", "netlist"):
            os.makedirs(os.path.join(root, run, "work"))
        return root

    def start(self, root, tool, args, where="run"):
        return subprocess.Popen([self.paths[tool]] + args, env=dict(os.environ, HOX=root),
                                cwd=os.path.join(root, where), stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)

    def outputs(self, design, n):
        """Every tool's status and output on the design with n terms."""
        generate, units, _ = DESIGNS[design]
        root = self.tree()
        try:
            name = "design_%d.vhd" % n
            for where in ("run", "netlist"):
                with open(os.path.join(root, where, name), "w") as f:
                    f.write(generate(n))
            # corvane analyses into a work library of its own, beside mordane;
            # the unit tools read mordane's units once it has finished.
            running = {"mordane": self.start(root, "mordane", [name]),
                       "corvane": self.start(root, "corvane", [name], "netlist")}
            out = {"mordane": Finished(running.pop("mordane"))}
            for unit in units:
                for tool in ("pelloc", "tarbo", "grisel"):
                    running[(tool, " ".join(unit))] = self.start(root, tool, unit)
            out.update((key, Finished(process)) for key, process in running.items())
            return out
        finally:
            shutil.rmtree(root, ignore_errors=True)

    def check(self, design, terms):
        _, units, growing = DESIGNS[design]
        short, longer = self.outputs(design, 3), self.outputs(design, terms)
        for key in short:
            what = "%s %s, %d terms" % (design, key, terms)
            self.expect(what + ": status", longer[key].returncode, 0)
            self.expect(what + ": status with 3 terms", short[key].returncode, 0)
        for tool in ("mordane", "corvane"):
            what = "%s %s" % (design, tool)
            self.expect(what + ": messages", counts_blanked(longer[tool].stderr),
                        counts_blanked(short[tool].stderr))
        for unit in units:
            unit = " ".join(unit)
            what = "%s %s" % (design, unit)
            # tarbo: the short text holds the pattern once; grown, it is the long text.
            short_text = folded(short[("tarbo", unit)].stdout)
            if growing(3) in short_text:
                self.expect(what + ": tarbo, pattern with 3 terms", short_text.count(growing(3)), 1)
                self.expect(what + ": tarbo text", folded(longer[("tarbo", unit)].stdout),
                            short_text.replace(growing(3), growing(terms)))
            else:
                self.expect(what + ": tarbo text", longer[("tarbo", unit)].stdout,
                            short[("tarbo", unit)].stdout)
            for tool in ("tarbo", "pelloc", "grisel"):
                self.expect(what + ": %s messages" % tool, longer[(tool, unit)].stderr,
                            short[(tool, unit)].stderr)
            self.expect(what + ": grisel report", longer[("grisel", unit)].stdout,
                        short[("grisel", unit)].stdout)
            # pelloc: one record per node, and the design grows by the same
            # number of nodes with each term.
            records = [outs[("pelloc", unit)].stdout.count("\t Attribute\n")
                       for outs in (short, self.outputs(design, 4), longer)]
            self.expect(what + ": pelloc records",
                        records[2], records[0] + (terms - 3) * (records[1] - records[0]))


def main():
    design = sys.argv[1]
    paths = dict(zip(("mordane", "corvane", "pelloc", "tarbo", "grisel"), sys.argv[2:7]))
    c = Checker(paths, sys.argv[7])
    c.check(design, int(sys.argv[8]))
    if c.failures:
        print("%d failure(s)" % c.failures)
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
