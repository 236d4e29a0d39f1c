#!/usr/bin/env python3
"""Writes a generated BDNET netlist of N instances (cells xor2, and2, or2,
three pins each, about 3 N nets) and, when given, times ravelix on it.

usage: make_big_bdnet.py OUT.bdnet N [RAVELIX RAVELIX_LIBS]
"""
import os
import random
import subprocess
import sys
import tempfile
import time

out, n = sys.argv[1], int(sys.argv[2])
rng = random.Random(7)
inputs = 64
lines = ['MODEL "BIG"; TECHNOLOGY scmos; VIEWTYPE SYMBOLIC; EDITSTYLE SYMBOLIC;']
lines.append("INPUT " + " ".join('"i[%d]" : "i[%d]"' % (k, k) for k in range(inputs)) + ";")
lines.append("OUTPUT " + " ".join('"o[%d]" : "n<%d>"' % (k, n - 1 - k) for k in range(8)) + ";")
nets = ["i[%d]" % k for k in range(inputs)]
for k in range(n):
    cell = ("xor2", "and2", "or2")[k % 3]
    a = rng.choice(nets)
    b = "m<%d>" % k if k % 2 else rng.choice(nets)
    lines.append('INSTANCE "/cells/%s":physical' % cell)
    lines.append('  "A" : "%s";' % a)
    lines.append('  "B" : "%s";' % b)
    lines.append('  "Y" : "n<%d>";' % k)
    nets.append("n<%d>" % k)
lines.append("ENDMODEL;")
with open(out, "w") as f:
    f.write("\n".join(lines) + "\n")

if len(sys.argv) > 4:
    ravelix, libs = sys.argv[3], sys.argv[4]
    root = tempfile.mkdtemp(prefix="ravelix_bench_")
    subprocess.run([libs, root, "xor2", "and2", "or2"], check=True)
    start = time.time()
    p = subprocess.run([ravelix, "-o", os.path.join(root, "big.vhd"), out],
                       env=dict(os.environ, HOX=root), capture_output=True, text=True)
    print("ravelix: %d instances in %.2f s, status %d" % (n, time.time() - start, p.returncode))
