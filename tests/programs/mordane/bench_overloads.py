#!/usr/bin/env python3
"""Times `mordane -t -s 1` on generated designs with N overloaded functions of
one name and N calls, and with 2N of each: a package declares N integer types,
one function OVER per type and one constant per type; an architecture calls
OVER once per type, in signal declarations (each call between two
declarations) and in concurrent signal assignments. Linear analysis shows as a
ratio near 2 between the two sizes. Best of three runs, each in a fresh work
library.

usage: bench_overloads.py MORDANE BUILD_TREE [N]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time


def design(n, in_declarations):
    lines = ["package P is"]
    for i in range(n):
        lines += ["  type t%d is range 0 to 9;" % i,
                  "  function over(a : t%d) return t%d;" % (i, i),
                  "  constant c%d : t%d := 0;" % (i, i)]
    lines += ["end P;", "use work.P.all;", "entity E is end E;", "architecture A of E is"]
    if in_declarations:
        lines += ["  signal s%d : t%d := over(c%d);" % (i, i, i) for i in range(n)]
        lines.append("begin")
    else:
        lines += ["  signal s%d : t%d;" % (i, i) for i in range(n)]
        lines.append("begin")
        lines += ["  s%d <= over(c%d);" % (i, i) for i in range(n)]
    lines.append("end A;")
    return "\n".join(lines) + "\n"


def best_of_three(command, cwd, env):
    best = None
    for _ in range(3):
        work = os.path.join(cwd, "work")
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        start = time.monotonic()
        status = subprocess.run(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL).returncode
        elapsed = time.monotonic() - start
        if status != 0:
            return None
        best = elapsed if best is None else min(best, elapsed)
    return best


def main():
    mordane, build = sys.argv[1:3]
    n = int(sys.argv[3]) if len(sys.argv) > 3 else 2000
    env = dict(os.environ, HOX=build)
    for in_declarations, where in ((True, "declarations"), (False, "statements")):
        previous = None
        for size in (n, 2 * n):
            d = tempfile.mkdtemp(prefix="hox_bench_")
            with open(os.path.join(d, "over.vhd"), "w") as f:
                f.write(design(size, in_declarations))
            seconds = best_of_three([mordane, "-t", "-s", "1", "over.vhd"], d, env)
            shutil.rmtree(d)
            text = "failed" if seconds is None else "%.2f s" % seconds
            ratio = ""
            if seconds and previous:
                ratio = "  (x%.2f)" % (seconds / previous)
            print("%6d overloads, %6d calls in %s: %s%s" % (size, size, where, text, ratio))
            previous = seconds
    return 0


if __name__ == "__main__":
    sys.exit(main())
