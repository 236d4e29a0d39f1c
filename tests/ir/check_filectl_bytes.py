#!/usr/bin/env python3
"""Decodes the sample written by filectl_sample with Python's struct module,
independently of our reader, and checks every element."""
import struct
import subprocess
import sys

sample, out = sys.argv[1], sys.argv[2]
subprocess.run([sample, out], check=True)
data = open(out, "rb").read()

pos = 0
def take(fmt):
    global pos
    size = struct.calcsize(fmt)
    value = struct.unpack_from(fmt, data, pos)[0]
    pos += size
    return value

def take_string():
    global pos
    if data[pos] != 0x22:
        assert data[pos] == 0, "a null string is a single NUL"
        pos += 1
        return None
    end = data.index(b"\0", pos)
    text = data[pos + 1:end].decode("latin-1")
    pos = end + 1
    return text

checks = [
    (take(">i"), 0x01030507),
    (take(">i"), -123456),
    (take(">b"), -56),
    (take(">d"), 248.0),
    (take(">d"), -0.1),
    (take_string(), "2.8"),
    (take_string(), ""),
    (take_string(), None),
]
failed = [(got, want) for got, want in checks if got != want]
if failed or pos != len(data):
    print("mismatch:", failed, "consumed", pos, "of", len(data))
    sys.exit(1)
print("filectl sample decoded:", len(checks), "elements,", len(data), "bytes")
