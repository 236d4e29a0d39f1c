#!/usr/bin/env python3
"""Long designs through mordane with its check: the time of an `and` chain
of N, 4N and 16N operands (linear growth shows as a ratio near 4 between
sizes), and the peak memory per elsif branch and per signal, measured on
designs with M branches and M signals against the same designs with a tenth
of them. Best of three runs, each in a fresh work library.

The peak is the one GNU time (/usr/bin/time) reports for mordane alone: the
peak that wait4 reports for a child also counts the memory of the Python
process it was forked from, which hides the small runs' own peaks. Without
GNU time that peak is used, and the figures say so.

usage: bench_long_designs.py MORDANE BUILD_TREE [N] [M]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time


def and_chain(n):
    return ("entity e is\n  port (p : in bit; q : out bit);\nend e;\n"
            "architecture a of e is\nbegin\n  q <= %s;\nend a;\n" % " and ".join(["p"] * n))


def branches(n):
    lines = ["entity e is\n  port (p : in integer; q : out integer);\nend e;",
             "architecture a of e is\nbegin\n  process (p)\n  begin",
             "    if p = 0 then\n      q <= 0;"]
    lines += ["    elsif p = %d then\n      q <= %d;" % (i, i) for i in range(1, n)]
    lines += ["    end if;\n  end process;\nend a;"]
    return "\n".join(lines) + "\n"


def signals(n):
    lines = ["entity e is\nend e;", "architecture a of e is"]
    lines += ["  signal s%d : bit;" % i for i in range(n)]
    lines += ["begin\nend a;"]
    return "\n".join(lines) + "\n"


GNU_TIME = "/usr/bin/time" if os.access("/usr/bin/time", os.X_OK) else None


def best_of_three(mordane, build, text):
    """(seconds, peak KiB) of the best of three runs, or None on a failure."""
    cwd = tempfile.mkdtemp(prefix="hox_bench_long_")
    try:
        with open(os.path.join(cwd, "design.vhd"), "w") as f:
            f.write(text)
        best = None
        for _ in range(3):
            shutil.rmtree(os.path.join(cwd, "work"), ignore_errors=True)
            os.makedirs(os.path.join(cwd, "work"))
            report = os.path.join(cwd, "peak")
            command = [mordane, "design.vhd"]
            if GNU_TIME:
                command = [GNU_TIME, "-f", "%M", "-o", report] + command
            start = time.monotonic()
            process = subprocess.Popen(command, cwd=cwd, env=dict(os.environ, HOX=build),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            _, status, usage = os.wait4(process.pid, 0)
            elapsed = time.monotonic() - start
            if status != 0:
                return None
            peak = usage.ru_maxrss
            if GNU_TIME:
                with open(report) as f:
                    peak = int(re.findall(r"\d+", f.read())[-1])
            run = (elapsed, peak)
            best = run if best is None else (min(best[0], run[0]), min(best[1], run[1]))
        return best
    finally:
        shutil.rmtree(cwd, ignore_errors=True)


def main():
    mordane, build = sys.argv[1:3]
    n = int(sys.argv[3]) if len(sys.argv) > 3 else 2000
    m = int(sys.argv[4]) if len(sys.argv) > 4 else 100000
    print("and chain, mordane with its check:")
    previous = None
    for size in (n, 4 * n, 16 * n):
        run = best_of_three(mordane, build, and_chain(size))
        if run is None:
            print("  %7d operands: mordane failed" % size)
            return 1
        ratio = "" if previous is None else "  (x%.1f)" % (run[0] / previous)
        print("  %7d operands: %7.2f s%s" % (size, run[0], ratio))
        previous = run[0]
    print("peak memory%s:" % ("" if GNU_TIME else " (with the benchmark's own process: no /usr/bin/time)"))
    for what, make in (("elsif branch", branches), ("signal", signals)):
        small, large = best_of_three(mordane, build, make(m // 10)), best_of_three(mordane, build, make(m))
        if small is None or large is None:
            print("  %s: mordane failed" % what)
            return 1
        per = (large[1] - small[1]) * 1024.0 / (m - m // 10)
        print("  %7d of one %s each: %8d KiB (%d: %d KiB), %.0f bytes per %s (%.2f s)"
              % (m, what, large[1], m // 10, small[1], per, what, large[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
