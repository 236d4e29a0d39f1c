#!/usr/bin/env python3
"""Saves the sample design in one process and loads it in others, in several
orders, with every unit loaded from its library; each load must print the
same dump as the saving process printed of the units it built, and no message."""
import atexit
import shutil
import subprocess
import sys
import tempfile

program = sys.argv[1]
root = tempfile.mkdtemp(prefix="hox_vif_roundtrip_")
atexit.register(shutil.rmtree, root, True)
saved = subprocess.run([program, "save", root], capture_output=True, text=True)
if saved.returncode != 0 or saved.stderr:
    print("save failed:", saved.returncode, saved.stderr)
    sys.exit(1)

failed = False
# Indexes: 0 TYPES, 1 TYPES body, 2 COUNTER, 3 RTL, 4 CFG, 5 PING, 6 PONG.
for order in ["0123456", "4321065", "3", "65", "56", "1"]:
    loaded = subprocess.run([program, "load", root, order], capture_output=True, text=True)
    if loaded.returncode != 0 or loaded.stderr or loaded.stdout != saved.stdout:
        failed = True
        print("load order", order, "differs; status", loaded.returncode, "messages:", loaded.stderr)
        want, got = saved.stdout.splitlines(), loaded.stdout.splitlines()
        for w, g in zip(want, got):
            if w != g:
                print("  saved: " + w + "\n  loaded: " + g)
                break
        if len(want) != len(got):
            print("  line counts", len(want), len(got))
lines = saved.stdout.count("\n")
if failed:
    sys.exit(1)
print("sample design: %d dump lines equal after loading in 6 orders" % lines)
