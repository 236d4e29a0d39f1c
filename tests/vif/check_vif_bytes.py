#!/usr/bin/env python3
"""Decodes the unit file written by vif_golden with Python's struct module,
independently of our reader, and checks the header and every record."""
import atexit
import shutil
import struct
import subprocess
import sys
import tempfile
import time

program = sys.argv[1]
root = tempfile.mkdtemp(prefix="hox_vif_golden_")
atexit.register(shutil.rmtree, root, True)
path = subprocess.run([program, root], check=True, capture_output=True, text=True).stdout.strip()
data = open(path, "rb").read()
pos = 0


def take(fmt):
    global pos
    value = struct.unpack_from(fmt, data, pos)[0]
    pos += struct.calcsize(fmt)
    return value


def word():
    return take(">i")


def byte():
    return take(">b")


def string():
    global pos
    if data[pos] != 0x22:
        assert data[pos] == 0, "a null string is a single NUL"
        pos += 1
        return None
    end = data.index(b"\0", pos)
    text = data[pos + 1:end].decode("latin-1")
    pos = end + 1
    return text


failures = []


def expect(what, got, want):
    if got != want:
        failures.append("%s: got %r, want %r" % (what, got, want))


# Header: fixed items, then zeros up to byte 512.
expect("magic", word(), 0x01030507)
expect("version", string(), "2.8")
notice = string()
expect("notice length", len(notice), 60)
expect("notice lines", notice.count("\n"), 2)
expect("notice ends a line", notice.endswith("\n"), True)
expect("notice ends at", pos, 71)
expect("unit kind", byte(), 19)
expect("primary", string(), "user")
expect("secondary", string(), "")
expect("path", string(), path)
expect("source", string(), "user.vhd")
expect("count", word(), 10)
stamp = word()
expect("stamp is recent", abs(stamp - int(time.time())) < 3600, True)
expect("level", word(), 1)
expect("padding", data[pos:512], bytes(512 - pos))
pos = 512
expect("separator 1", word(), -1)

# Attribute records: object kind, line, then the items of the kind.
NAME, MODE = "name", "mode"
items = {1: [NAME], 2: [NAME], 3: [NAME], 6: ["text"], 7: [NAME], 9: [NAME], 11: [NAME, MODE],
         12: [], 14: [NAME], 15: [NAME, MODE], 16: [NAME], 19: [NAME], 20: [NAME], 25: [],
         26: [NAME, MODE], 28: [NAME]}
attrs = []
for i in range(10):
    kind, line = byte(), word()
    record = [kind, line]
    if kind == 17:
        lit = byte()
        record += [lit, string()]
        record.append(take(">d") if lit in (1, 2) else string() if lit in (3, 4) else None)
    elif kind == 18:
        record += [byte(), byte()]
    else:
        for item in items[kind]:
            record.append(string() if item in (NAME, "text") else byte())
    attrs.append(record)
expect("attribute records", attrs, [
    [12, 1], [16, 1, "liba"], [19, 2, "user"], [11, 3, "c1", 2], [17, 3, 1, "42", 42.0],
    [11, -4, "c2", 1], [17, 4, 3, '"hi"', "hi"], [18, 5, 45, 23], [18, 6, 23, 0],
    [6, 7, "--HOX c"]])
expect("separator 2", word(), -1)


# Relation records: the flag word, then references; a list ends with -1 and
# -2 brings a link record (library, primary, secondary, node name, id).
def reference():
    w = word()
    if w == -2:
        return ("link", string(), string(), string(), string(), word())
    return w


def ref_list():
    out = []
    while True:
        w = reference()
        if w == -1:
            return out
        out.append(w)


L, R = "link", "list"
shapes = {  # the fields after the flag word of the records in this unit
    "context": [R, R, R],
    "library": [L],
    "package": [L, L] + [R] * 15,
    "constant": [L, L, R, L],
    "literal": [L],
    "attribute": [L, L, L],
    "unary": [L, L],
    "comment": [],
}
order = ["context", "library", "package", "constant", "literal", "constant", "literal",
         "attribute", "unary", "comment"]
relations = []
for name in order:
    record = [word()]
    for shape in shapes[name]:
        record.append(reference() if shape == L else ref_list())
    relations.append(record)
E = []
expect("relation records", relations, [
    [0, [1], E, E],
    [0, 0],
    [0, 1, 0, E, E, [3, 5], E, E, E, E, E, E, E, E, [9], E, E, E],
    [0, 2, ("link", "liba", "base", "", "flag", 3), E, 4],
    [0, -3],
    [7, 2, ("link", "liba", "base", "", "small", 4), E, 6],
    [0, -4],
    [0, 3, -1, -1],
    [0, -1, 4],
    [0],
])
expect("separator 3", word(), -1)
expect("end of file", pos, len(data))

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("unit file decoded: header, 10 attribute and 10 relation records,", len(data), "bytes")
