#!/usr/bin/env python3
"""Runs pelloc, tarbo and grisel on a saved HOX tree and checks their exit
status, standard error, standard output and -o file, exactly.

usage: check_unit_tools.py FIXTURE PELLOC TARBO GRISEL DUMP_GOLDEN_DIR TEXT_GOLDEN_DIR
"""
import os
import subprocess
import sys
import tempfile

NOTICE = ("Part of the HOX suite of VHDL tools.\n"
          "Works on one design unit stored in the work library.\n")

TOOLS = {
    "pelloc": dict(
        banner="\nIF Dumper (HOX version 2.8)\n" + NOTICE + "\n",
        o_help="  -o outfile - output the contents to a file [default STDOUT].\n",
        header="Dump of design unit (%s)\n\n",
        closing="\nfile (%s) is created.\n",
        as_typed=False),
    "tarbo": dict(
        banner="\nVHDL Generator (HOX version 2.8)\n" + NOTICE + "\n",
        o_help="  -o outfile - output VHDL code to a file [default STDOUT].\n",
        header="Generate VHDL code from design unit (%s)\n\n",
        closing="file (%s) is created.\n",
        as_typed=False),
    "grisel": dict(
        banner="\nVHDL Semantic Checker (HOX version 2.8)\n" + NOTICE + "\n",
        o_help="  -o outfile - output the error report to a file [default STDOUT].\n",
        header="Check semantics of design unit (%s)\n\n",
        closing="\nfile (%s) is created.\n",
        as_typed=True),
}


def usage(tool, path):
    return ("usage: %s [options] primary [secondary]\n" % path + "options:\n"
            "  -w LIB     - assign working design library [default WORK].\n"
            + TOOLS[tool]["o_help"] + "  -h         - print help messages.\n")


class Checker:
    def __init__(self, paths, root, golden_dir):
        self.paths, self.root, self.failures = paths, root, 0
        self.env = dict(os.environ, HOX=root)
        self.golden_dir = golden_dir

    def run(self, tool, args):
        return subprocess.run([self.paths[tool]] + args, env=self.env,
                              capture_output=True, text=True)

    def expect(self, what, got, want):
        if got != want:
            self.failures += 1
            print("FAIL %s:\n  got      %r\n  expected %r" % (what, got, want))

    def golden(self, name, library):
        with open(os.path.join(self.golden_dir, name + ".expected")) as f:
            return f.read().replace("$HOX/liba/", "$HOX/%s/" % library).replace("$HOX", self.root)

    def out(self, name):
        return os.path.join(self.root, name)


def check_usage_paths(c):
    """Help, option errors and missing names: banner and usage, status 1."""
    for tool in TOOLS:
        t, path = TOOLS[tool], c.paths[tool]
        cases = [
            ([], ""),
            (["-h"], ""),
            (["-h", "counter"], ""),                     # names after -h change nothing
            (["-w", "LIBA", "-h", "counter"], ""),
            (["-h", "-x"], ""),                          # -h stops the reading at once
            (["-x", "counter"], "%s: invalid option -- 'x'\n" % path),
            (["-w"], "%s: option requires an argument -- 'w'\n" % path),
            (["-o", "out.txt"], ""),                     # options but no name
        ]
        for args, diagnostic in cases:
            run = c.run(tool, args)
            what = "%s %s" % (tool, " ".join(args))
            c.expect(what + ": status", run.returncode, 1)
            c.expect(what + ": stderr", run.stderr, diagnostic + t["banner"] + usage(tool, path))
            c.expect(what + ": stdout", run.stdout, "")
        c.expect(tool + " -o without a name opens nothing", os.path.exists(c.out("out.txt")), False)


def check_not_found(c):
    """A unit that is not there: message, usage, status 1; -o still empties the file."""
    for tool in TOOLS:
        t, path = TOOLS[tool], c.paths[tool]
        for args, shown in [(["-w", "LIBA", "nosuch"], "nosuch"),
                            (["-w", "LIBA", "counter", "gates"], "counter gates"),
                            # options end at the first name: "-w" is the secondary name
                            (["counter", "-w", "LIBA"], "counter -w")]:
            run = c.run(tool, args)
            what = "%s %s" % (tool, " ".join(args))
            c.expect(what + ": status", run.returncode, 1)
            c.expect(what + ": stderr", run.stderr, t["banner"]
                     + "error: not found design unit (%s)\n\n" % shown + usage(tool, path))
        target = c.out(tool + "_missing.txt")
        with open(target, "w") as f:
            f.write("old contents\n")
        run = c.run(tool, ["-o", target, "-w", "LIBA", "nosuch"])
        c.expect(tool + " -o, unit missing: status", run.returncode, 1)
        c.expect(tool + " -o, unit missing: no closing line", run.stderr.endswith(usage(tool, path)), True)
        with open(target) as f:
            c.expect(tool + " -o, unit missing: file emptied", f.read(), "")


def check_found(c):
    """Units found: header, operation, a newline; -o sends standard output to the file."""
    entity = c.golden("counter_entity", "liba")
    for tool in TOOLS:
        t = TOOLS[tool]
        # The stored names, or the names as typed for grisel.
        for args, stored, typed in [
                (["-w", "LIBA", "Counter", "Rtl"], "counter rtl", "Counter Rtl"),
                (["-w", "liba", "CFG"], "cfg", "CFG"),
                (["-w", "NOPE", "-w", "LIBB", "TYPES", "Types", "third"], "types types", "TYPES Types")]:
            run = c.run(tool, args)
            what = "%s %s" % (tool, " ".join(args))
            shown = typed if t["as_typed"] else stored
            if tool == "grisel":
                # The hand-built sample units are not all legal VHDL: the
                # checks report what they break (the twelfth report ends the
                # run inside the reporter), after the same header.
                c.expect(what + ": header", run.stderr.startswith(t["banner"] + t["header"] % shown), True)
                c.expect(what + ": status", run.returncode in (0, 1), True)
                continue
            c.expect(what + ": status", run.returncode, 0)
            c.expect(what + ": stderr", run.stderr, t["banner"] + t["header"] % shown + "\n")
        # -o: the file gets what standard output would have.
        target = c.out(tool + "_out.txt")
        run = c.run(tool, ["-o", target, "-w", "LIBA", "counter"])
        what = tool + " -o"
        c.expect(what + ": status", run.returncode, 0)
        c.expect(what + ": stdout", run.stdout, "")
        if tool == "grisel":
            c.expect(what + ": header", run.stderr.startswith(t["banner"] + t["header"] % "counter"), True)
            c.expect(what + ": closing line", run.stderr.endswith(t["closing"] % target), True)
        else:
            c.expect(what + ": stderr", run.stderr,
                     t["banner"] + t["header"] % "counter" + "\n" + t["closing"] % target)
        with open(target) as f:
            text = f.read()
        if tool == "pelloc":
            c.expect(what + ": dump in the file", text, entity)
        elif tool == "grisel":
            c.expect(what + ": the file stays empty", text, "")
    # The default work library is WORK; its copy of the entity dumps as the
    # original does, from its own file.
    run = c.run("pelloc", ["counter"])
    c.expect("pelloc counter (WORK): status", run.returncode, 0)
    c.expect("pelloc counter (WORK): dump", run.stdout, c.golden("counter_entity", "work"))


def check_failures(c):
    """Failures after the start: clear errors, status 1, never a false success."""
    for tool in TOOLS:
        t, path = TOOLS[tool], c.paths[tool]
        what = tool + " undefined library"
        run = c.run(tool, ["-w", "NOPE", "counter"])
        c.expect(what + ": status", run.returncode, 1)
        c.expect(what + ": stderr", run.stderr, t["banner"]
                 + "line(0): error: Design library `NOPE' is not defined in the configuration "
                   "file `.hoxrc'.\n" + usage(tool, path))

        what = tool + " -o cannot be opened"
        bad = c.out("no_such_dir/out.txt")
        run = c.run(tool, ["-o", bad, "-w", "LIBA", "counter"])
        c.expect(what + ": status", run.returncode, 1)
        c.expect(what + ": stderr", run.stderr, t["banner"]
                 + "error: can not open output file (%s)\n\n" % bad + usage(tool, path))

        what = tool + " unreadable unit"
        loader = ("line(0): error: Failure while loading VIF file `%s/work/pong.if'. It does not "
                  "seem to be the version 2.8. That should be reanalyzed.\n" % c.root)
        run = c.run(tool, ["pong"])
        c.expect(what + ": status", run.returncode, 1)
        c.expect(what + ": stderr", run.stderr, t["banner"] + t["header"] % "pong" + loader)
        c.expect(what + ": stdout", run.stdout, "")
        target = c.out(tool + "_pong.txt")
        run = c.run(tool, ["-o", target, "pong"])
        c.expect(what + " with -o: status", run.returncode, 1)
        c.expect(what + " with -o: stderr", run.stderr,
                 t["banner"] + t["header"] % "pong" + loader + t["closing"] % target)

    # Output that cannot be written is an error, not a created file.
    if os.path.exists("/dev/full"):
        run = c.run("pelloc", ["-o", "/dev/full", "-w", "LIBA", "counter"])
        c.expect("pelloc -o /dev/full: status", run.returncode, 1)
        c.expect("pelloc -o /dev/full: stderr", run.stderr, TOOLS["pelloc"]["banner"]
                 + "Dump of design unit (counter)\n\n\nerror: can not write the output (/dev/full)\n")


def check_tarbo_text(c, text_dir):
    """tarbo prints the VHDL text of each stored unit, to standard output or the -o file."""
    units = [("LIBB", ["types"], "types_package"), ("LIBB", ["types", "types"], "types_body"),
             ("LIBA", ["counter"], "counter_entity"), ("LIBA", ["counter", "rtl"], "rtl_architecture"),
             ("LIBA", ["cfg"], "cfg_configuration"), ("LIBA", ["ping"], "ping_package"),
             ("LIBA", ["pong"], "pong_package")]
    for lib, names, golden in units:
        with open(os.path.join(text_dir, golden + ".vhd")) as f:
            expected = f.read()
        run = c.run("tarbo", ["-w", lib] + names)
        what = "tarbo %s %s" % (lib, " ".join(names))
        c.expect(what + ": status", run.returncode, 0)
        c.expect(what + ": text", run.stdout, expected)
        target = c.out("tarbo_%s.vhd" % golden)
        run = c.run("tarbo", ["-w", lib, "-o", target] + names)
        with open(target) as f:
            c.expect(what + " -o: text", f.read(), expected)


def main():
    fixture, pelloc, tarbo, grisel, golden_dir, text_dir = sys.argv[1:7]
    paths = {"pelloc": pelloc, "tarbo": tarbo, "grisel": grisel}
    with tempfile.TemporaryDirectory(prefix="hox_tools_") as root:
        subprocess.run([fixture, root], check=True)
        c = Checker(paths, root, golden_dir)
        check_usage_paths(c)
        check_not_found(c)
        check_found(c)
        check_failures(c)
        check_tarbo_text(c, text_dir)
    print("%d failure(s)" % c.failures)
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
