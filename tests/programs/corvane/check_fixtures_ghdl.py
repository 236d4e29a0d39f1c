#!/usr/bin/env python3
"""The VHDL fixtures of the translator's tests, judged by ghdl: those that
stand for legal designs must analyse, the broken ones must not (77 when ghdl
is not installed).

usage: check_fixtures_ghdl.py SUPPORT_DIR DATA_DIR
"""
import os
import sys

sys.path.insert(0, sys.argv[1])
from ghdl_cases import agree_with_ghdl  # noqa: E402

# (files analysed together, legal, --std level)
FIXTURES = [
    (["gates.vhd"], True, "87"),
    (["logic.vhd"], True, "87"),
    (["wide.vhd"], True, "87"),
    (["conditional.vhd"], True, "87"),
    (["units.vhd"], True, "87"),
    (["twelve.vhd"], True, "87"),
    (["instances.vhd"], True, "87"),
    (["direct93.vhd"], True, "93"),
    (["literals93.vhd"], True, "93"),
    (["leaf.vhd", "leaf_inv.vhd"], True, "87"),
    (["vhdl93.vhd"], True, "93"),
    (["vhdl93.vhd"], False, "87"),
    (["broken.vhd"], False, "87"),
    (["orphan.vhd"], False, "87"),
    (["notentity.vhd"], False, "87"),
    (["lines.vhd"], True, "87"),
]


def main():
    data = sys.argv[2]
    cases = []
    for files, legal, level in FIXTURES:
        text = "".join(open(os.path.join(data, f)).read() + "\n" for f in files)
        cases.append(("+".join(files), legal, level, text))
    return agree_with_ghdl(cases)


if __name__ == "__main__":
    sys.exit(main())
