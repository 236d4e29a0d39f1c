#!/usr/bin/env python3
"""Costs that must grow with the work and no faster, each beside GHDL's
analysis of the same input (`ghdl -a --std=93`, when installed), with peak
memory; every figure is the median of three runs in a fresh work library.

usage: bench_cost.py growth MORDANE CORVANE BUILD_TREE
         corvane and mordane on one generated file of about 48k, 96k, 192k
         and 383k lines that corvane translates whole (gen_netlist_design.py):
         the time grows with the lines (within 5.5x for 5x).
       bench_cost.py library MORDANE BUILD_TREE GENERATOR [UNITS]
         a tiny file analysed into a work library of UNITS (4,000) units and
         into a fresh one, in turn: the same time, whatever the library holds
         (the median ratio of 15 pairs, wall and CPU).
       bench_cost.py large MORDANE BUILD_TREE GENERATOR
         mordane -s 1 on about 100k and 500k lines.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

LINES_PER_PAIR = 43


def generate(generator, directory, lines):
    path = os.path.join(directory, "big.vhd")
    with open(path, "w") as f:
        subprocess.run([sys.executable, generator, str(max(1, lines // LINES_PER_PAIR))],
                       stdout=f, check=True)
    return "big.vhd"


def measure(command, cwd, env, fresh=True, runs=3):
    """Median wall and CPU seconds of `runs` runs and the largest peak (KiB);
    a fresh work directory before each run unless told otherwise."""
    walls, cpus, peak = [], [], 0
    for _ in range(runs):
        if fresh:
            shutil.rmtree(os.path.join(cwd, "work"), ignore_errors=True)
            os.makedirs(os.path.join(cwd, "work"))
        start = time.monotonic()
        child = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        walls.append(time.monotonic() - start)
        cpus.append(usage.ru_utime + usage.ru_stime)
        peak = max(peak, usage.ru_maxrss)
        if os.waitstatus_to_exitcode(status) != 0:
            return None
    return statistics.median(walls), statistics.median(cpus), peak


def row(label, tool, figures, ghdl=None):
    if figures is None:
        print("%-10s %-8s %s" % (label, tool, "failed"))
        return
    wall, cpu, peak = figures
    ratio = "" if not ghdl else "%8.2fx" % (wall / ghdl[0])
    print("%-10s %-8s %9.2f %9.2f %10d %s" % (label, tool, wall, cpu, peak, ratio))


def header():
    print("%-10s %-8s %9s %9s %10s %9s" % ("input", "tool", "wall s", "cpu s", "peak KiB",
                                            "vs GHDL"))


def ghdl_command(source):
    ghdl = shutil.which("ghdl")
    return [ghdl, "-a", "--std=93", "--workdir=work", source] if ghdl else None


def generate_netlist_design(directory, lines):
    """About `lines` lines of gen_netlist_design.py's design in big.vhd."""
    here = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, here)
    import gen_netlist_design
    with open(os.path.join(directory, "big.vhd"), "w") as f:
        f.write(gen_netlist_design.design(max(1, lines // gen_netlist_design.LINES_PER_PAIR)))
    return "big.vhd"


def translated_whole(corvane, source, cwd, env, flags=("-s",)):
    """Whether corvane translates `source` with status 0, no report on
    standard error but the unit lines, and one module per architecture: a run
    that stops early or skips constructs would time less than the work."""
    os.makedirs(os.path.join(cwd, "work"), exist_ok=True)
    run = subprocess.run([corvane] + list(flags) + [source], cwd=cwd, env=env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if (run.returncode != 0 or "warning" in run.stderr or "Unconvertable" in run.stderr
            or "errors: 0" not in run.stderr):
        return False
    with open(os.path.join(cwd, source)) as f:
        architectures = sum(1 for line in f if line.startswith("architecture "))
    with open(os.path.join(cwd, source.split(".")[0] + ".veri")) as f:
        written = sum(1 for line in f if line.startswith("module "))
    return written == architectures


def growth(mordane, corvane, build):
    env = dict(os.environ, HOX=build)
    header()
    cpu = {}
    for lines in (48000, 96000, 192000, 383000):
        d = tempfile.mkdtemp(prefix="hox_bench_cost_")
        source = generate_netlist_design(d, lines)
        label = "%dk" % (lines // 1000)
        if not translated_whole(corvane, source, d, env):
            print("%-10s %-8s %s" % (label, "corvane", "does not translate the design whole"))
            shutil.rmtree(d)
            return 1
        ghdl = ghdl_command(source)
        reference = measure(ghdl, d, env) if ghdl else None
        if reference:
            row(label, "ghdl", reference)
        for tool, command in (("mordane", [mordane, "-s", "1", source]),
                              ("corvane", [corvane, "-s", source])):
            figures = measure(command, d, env)
            row(label, tool, figures, reference)
            if figures:
                cpu[(tool, lines)] = figures[1]
        shutil.rmtree(d)
    for tool in ("mordane", "corvane"):
        a, b = cpu.get((tool, 48000)), cpu.get((tool, 192000))
        c = cpu.get((tool, 383000))
        if a and b and c:
            print("%s: CPU x%.2f from 48k to 192k lines, x%.2f from 48k to 383k (8x the lines)"
                  % (tool, b / a, c / a))
    return 0


def library(mordane, build, generator, count, pairs=15):
    """The tiny file into a fresh library and into one of `count` units, in
    turn, each time as new units: the ratio of each pair's wall and CPU time,
    so that a machine whose speed drifts still compares like with like."""
    env = dict(os.environ, HOX=build)
    d = tempfile.mkdtemp(prefix="hox_bench_library_")
    fresh_dir, full_dir = os.path.join(d, "fresh"), os.path.join(d, "full")
    for where in (fresh_dir, full_dir):
        os.makedirs(os.path.join(where, "work"))
        with open(os.path.join(where, "tiny.vhd"), "w") as f:
            f.write("entity tiny is\n  port (a : in bit; y : out bit);\nend tiny;\n"
                    "architecture rtl of tiny is\nbegin\n  y <= not a;\nend rtl;\n")
    # count units: count / 2 entity/architecture pairs.
    generate(generator, full_dir, (count // 2) * LINES_PER_PAIR)
    subprocess.run([mordane, "-t", "-s", "1", "big.vhd"], cwd=full_dir, env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    held = len([n for n in os.listdir(os.path.join(full_dir, "work")) if n.endswith(".if")])
    tiny = [mordane, "-s", "1", "tiny.vhd"]
    measure(tiny, full_dir, env, fresh=False, runs=1)  # warm-up
    fresh, full, wall_ratios, cpu_ratios = [], [], [], []
    for _ in range(pairs):
        a = measure(tiny, fresh_dir, env, runs=1)
        # The tiny file's own units go, so that both runs write new unit
        # files: replacing a file costs the file system more than adding one.
        for unit in ("tiny.if", "tiny__rtl.if"):
            os.remove(os.path.join(full_dir, "work", unit))
        b = measure(tiny, full_dir, env, fresh=False, runs=1)
        if not a or not b:
            print("a run failed")
            shutil.rmtree(d)
            return
        fresh.append(a)
        full.append(b)
        wall_ratios.append(b[0] / a[0])
        cpu_ratios.append(b[1] / a[1])
    header()
    for label, runs in (("fresh", fresh), ("%d units" % held, full)):
        row(label, "mordane", (statistics.median(r[0] for r in runs),
                               statistics.median(r[1] for r in runs), max(r[2] for r in runs)))
    print("a library of %d units against a fresh one, median of %d pairs: wall x%.2f, CPU x%.2f"
          % (held, pairs, statistics.median(wall_ratios), statistics.median(cpu_ratios)))
    shutil.rmtree(d)


def large(mordane, build, generator):
    env = dict(os.environ, HOX=build)
    header()
    for lines in (100000, 500000):
        d = tempfile.mkdtemp(prefix="hox_bench_large_")
        source = generate(generator, d, lines)
        ghdl = ghdl_command(source)
        reference = measure(ghdl, d, env) if ghdl else None
        if reference:
            row("%dk" % (lines // 1000), "ghdl", reference)
        row("%dk" % (lines // 1000), "mordane", measure([mordane, "-s", "1", source], d, env),
            reference)
        shutil.rmtree(d)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    mode, args = sys.argv[1], sys.argv[2:]
    if mode == "growth" and len(args) == 3:
        return growth(*args)
    elif mode == "library" and len(args) in (3, 4):
        library(args[0], args[1], args[2], int(args[3]) if len(args) > 3 else 4000)
    elif mode == "large" and len(args) == 3:
        large(*args)
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
