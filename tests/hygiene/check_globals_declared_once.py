#!/usr/bin/env python3
"""Process-wide state is declared in headers only, each name once: lists every
`extern` object declaration of the sources (common, frontend, programs,
verilog) and fails on a name declared twice or on a declaration outside a
header, naming each place.

usage: check_globals_declared_once.py SOURCE_ROOT
"""
import os
import re
import sys

FOLDERS = ("common", "frontend", "programs", "verilog")
SUFFIXES = (".h", ".cpp", ".y", ".l")
# `extern T name;` or `extern T name[N];` on one line; functions and
# extern "C" blocks are no objects.
DECLARATION = re.compile(r'^\s*extern\s+(?!"C")([^;(]*?)([A-Za-z_]\w*)\s*(\[[^\]]*\])?\s*;')


def declarations(root):
    for folder in FOLDERS:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith(SUFFIXES):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = DECLARATION.match(line)
                        if match:
                            yield match.group(2), os.path.relpath(path, root), number


def main():
    root = sys.argv[1]
    places = {}
    failures = 0
    for name, path, line in declarations(root):
        places.setdefault(name, []).append(f"{path}:{line}")
        if not path.endswith(".h"):
            print(f"{path}:{line}: `{name}' declared outside a header")
            failures += 1
    for name, where in sorted(places.items()):
        if len(where) > 1:
            print(f"`{name}' declared {len(where)} times: {', '.join(where)}")
            failures += 1
    if not places:
        print("no declarations found: wrong source root?")
        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
