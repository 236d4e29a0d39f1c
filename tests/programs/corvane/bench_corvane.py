#!/usr/bin/env python3
"""Times corvane on generated designs of N, 2N and 4N entity/architecture
pairs (best of three, with peak memory) to show that the time grows about
linearly with the size of the design.

The generated architectures hold a constant and a process, two counted errors
each in the netlist writer, and the twelfth counted error of a source file
ends a run; so the design is split into files of five pairs, all translated
by one run (one output file each).

usage: bench_corvane.py CORVANE BUILD_TREE GENERATOR [N]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

PAIRS_PER_FILE = 5


def write_design(generator, pairs, directory):
    """The generated text cut into files of PAIRS_PER_FILE pairs; answers
    their names in order."""
    text = subprocess.run([sys.executable, generator, str(pairs)], capture_output=True,
                          text=True, check=True).stdout
    units = re.split(r"\n(?=entity cell)", text)
    names = []
    for start in range(0, len(units), PAIRS_PER_FILE):
        name = "part%05d.vhd" % (start // PAIRS_PER_FILE)
        with open(os.path.join(directory, name), "w") as f:
            f.write("\n".join(units[start:start + PAIRS_PER_FILE]) + "\n")
        names.append(name)
    return names


def modules(directory):
    count = 0
    for name in os.listdir(directory):
        if name.endswith(".veri"):
            with open(os.path.join(directory, name)) as f:
                count += sum(1 for line in f if line.startswith("module "))
    return count


def measure(command, cwd, env):
    """Best wall and CPU times (user and system) of three runs, the peak
    resident size (KiB) and the modules written by the last run; None when a
    run fails. CPU time is the steadier figure on a loaded machine."""
    best, cpu, peak = None, None, 0
    for _ in range(3):
        for name in os.listdir(cwd):
            if name.endswith(".veri"):
                os.remove(os.path.join(cwd, name))
        start = time.monotonic()
        child = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        elapsed = time.monotonic() - start
        if os.waitstatus_to_exitcode(status) != 0:
            return None, None, 0, 0
        used = usage.ru_utime + usage.ru_stime
        best = elapsed if best is None else min(best, elapsed)
        cpu = used if cpu is None else min(cpu, used)
        peak = max(peak, usage.ru_maxrss)
    return best, cpu, peak, modules(cwd)


def main():
    corvane, build, generator = sys.argv[1:4]
    n = int(sys.argv[4]) if len(sys.argv) > 4 else 2000
    env = dict(os.environ, HOX=build)
    print("%-8s %7s %10s %12s %14s %12s"
          % ("pairs", "files", "seconds", "CPU seconds", "CPU us/pair", "peak KiB"))
    per_pair = {}
    for pairs in (n, 2 * n, 4 * n):
        d = tempfile.mkdtemp(prefix="hox_bench_corvane_")
        os.makedirs(os.path.join(d, "work"))
        files = write_design(generator, pairs, d)
        seconds, cpu, peak, written = measure([corvane] + files, d, env)
        shutil.rmtree(d)
        if seconds is None or written != pairs:
            print("%-8d failed (%d modules written)" % (pairs, written))
            return 1
        per_pair[pairs] = cpu / pairs
        print("%-8d %7d %10.2f %12.2f %14.1f %12d" % (pairs, len(files), seconds, cpu,
                                                      1e6 * cpu / pairs, peak))
    print("CPU time per pair at %d and %d pairs against %d: %.2fx, %.2fx"
          % (2 * n, 4 * n, n, per_pair[2 * n] / per_pair[n], per_pair[4 * n] / per_pair[n]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
