#!/usr/bin/env python3
"""Saves the sample units in one process and regenerates their VHDL from the
unit files in others, loading them in several orders: every text must equal
the one printed from the units in memory, with no message."""
import atexit
import shutil
import subprocess
import sys
import tempfile

program = sys.argv[1]
root = tempfile.mkdtemp(prefix="hox_print_roundtrip_")
atexit.register(shutil.rmtree, root, True)
saved = subprocess.run([program, "save", root], capture_output=True, text=True)
if saved.returncode != 0 or saved.stderr or not saved.stdout:
    print("save failed:", saved.returncode, saved.stderr)
    sys.exit(1)

failed = False
for order in ["0123456", "4321065", "3", "65", ""]:
    loaded = subprocess.run([program, "load", root, order], capture_output=True, text=True)
    if loaded.returncode != 0 or loaded.stderr or loaded.stdout != saved.stdout:
        failed = True
        print("load order", repr(order), "differs; status", loaded.returncode,
              "messages:", loaded.stderr)
        for w, g in zip(saved.stdout.splitlines(), loaded.stdout.splitlines()):
            if w != g:
                print("  saved:  " + w + "\n  loaded: " + g)
                break
if failed:
    sys.exit(1)
print("sample units: %d lines of VHDL equal after loading in 5 orders"
      % saved.stdout.count("\n"))
