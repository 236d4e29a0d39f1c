#!/usr/bin/env python3
"""Times `mordane -t -s 1` on generated files of N and 5N entity/architecture
pairs beside `ghdl -a --std=93c` on the same files (when GHDL is installed),
with peak memory; each run in a fresh work library, best of three.

usage: bench_mordane.py MORDANE BUILD_TREE GENERATOR [N]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time


def measure(command, cwd, env):
    """Best wall time of three runs and the peak resident size (KiB)."""
    best, peak = None, 0
    for _ in range(3):
        for name in os.listdir(cwd):
            if name != "big.vhd":
                path = os.path.join(cwd, name)
                shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
        os.makedirs(os.path.join(cwd, "work"))
        start = time.monotonic()
        child = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        elapsed = time.monotonic() - start
        if child.returncode != 0:
            return None, 0
        best = elapsed if best is None else min(best, elapsed)
        peak = max(peak, usage.ru_maxrss)
    return best, peak


def main():
    mordane, build, generator = sys.argv[1:4]
    n = int(sys.argv[4]) if len(sys.argv) > 4 else 2000
    ghdl = shutil.which("ghdl")
    env = dict(os.environ, HOX=build)
    print("%-8s %-7s %10s %12s" % ("pairs", "tool", "seconds", "peak KiB"))
    times = {}
    for pairs in (n, 5 * n):
        d = tempfile.mkdtemp(prefix="hox_bench_")
        with open(os.path.join(d, "big.vhd"), "w") as f:
            subprocess.run([sys.executable, generator, str(pairs)], stdout=f, check=True)
        runs = [("mordane", [mordane, "-t", "-s", "1", "big.vhd"])]
        if ghdl:
            runs.append(("ghdl", [ghdl, "-a", "--std=93c", "--workdir=work", "big.vhd"]))
        for tool, command in runs:
            seconds, peak = measure(command, d, env)
            times[(tool, pairs)] = seconds
            print("%-8d %-7s %10s %12d" % (pairs, tool,
                                           "failed" if seconds is None else "%.2f" % seconds, peak))
        shutil.rmtree(d)
    a, b = times.get(("mordane", n)), times.get(("mordane", 5 * n))
    if a and b:
        print("mordane: 5x the file takes %.2fx the time" % (b / a))
    return 0


if __name__ == "__main__":
    sys.exit(main())
