#!/usr/bin/env python3
"""Checks our literal conversion against an independent VHDL tool (GHDL):
every legal literal must equal, in a GHDL simulation, the value we compute,
and every illegal literal must be refused both by GHDL and by us."""
import os
import shutil
import subprocess
import sys
import tempfile

probe = sys.argv[1]
ghdl = shutil.which("ghdl")

LEGAL = [
    "16#F.8#E1", "2#1010#E2", "16#E#", "3.14159_26535_89793", "1_000", "16#FF#",
    "1.5E3", "1E3", "1.0E-3", "8#777#", "2#1.1#", "0.1", "123.456e2", "36_000_000",
    "16#7FFF_FFFF#", "2_147_483_647", "1.0E38", "16#0.1#", "1.0e+2",
]
BIT_STRINGS = ['X"F_0"', 'O"7"', 'B"1010"', 'x"0a"', 'X"DEADBEEF"']
ILLEGAL = ["17#1#", "2#102#", "8#1.9#", 'B"102"', "1#0#", "1E-3"]

def run_probe(texts):
    out = subprocess.run([probe] + texts, capture_output=True, text=True, check=True)
    return out.stdout.splitlines()

ours = dict(zip(LEGAL + BIT_STRINGS + ILLEGAL, run_probe(LEGAL + BIT_STRINGS + ILLEGAL)))
failures = [t for t in ILLEGAL if ours[t] != "error"]
failures += [t for t in LEGAL + BIT_STRINGS if ours[t] == "error"]
if failures:
    print("our conversion disagrees on:", failures)
    sys.exit(1)

if not ghdl:
    print("ghdl not found: skipped after our side was checked")
    sys.exit(77)

def vhdl_value(line):
    kind, value = line.split(" ", 1)
    if kind == "integer":
        return str(int(float(value)))
    if kind == "float":
        # A VHDL real literal needs a point in its mantissa: 1e+38 is written 1.0e+38.
        mantissa, e, exponent = repr(float(value)).partition("e")
        if "." not in mantissa:
            mantissa += ".0"
        return mantissa + e + exponent
    return value  # bit string as a string of bits

with tempfile.TemporaryDirectory() as work:
    checks = []
    for i, text in enumerate(LEGAL + BIT_STRINGS):
        checks.append(f'    assert {text} = {vhdl_value(ours[text])} report "mismatch {i}: {text}" severity failure;'
                      if not text[0] in "xXoObB" else
                      f'    assert bit_vector\'({text}) = bit_vector\'("{ours[text].split(" ", 1)[1].strip(chr(34))}") '
                      f'report "mismatch {i}" severity failure;')
    src = os.path.join(work, "lits.vhd")
    with open(src, "w") as f:
        f.write("entity lits is end;\narchitecture a of lits is\nbegin\n  process begin\n")
        f.write("\n".join(checks))
        f.write("\n    report \"all literals agree\";\n    wait;\n  end process;\nend;\n")
    r = subprocess.run([ghdl, "-a", "--std=93c", "--workdir=" + work, src], capture_output=True, text=True)
    r2 = r if r.returncode else subprocess.run(
        [ghdl, "--elab-run", "--std=93c", "--workdir=" + work, "lits"], capture_output=True, text=True, cwd=work)
    if r2.returncode or "all literals agree" not in r2.stdout + r2.stderr:
        print(r2.stdout, r2.stderr)
        sys.exit(1)
    for text in ILLEGAL:
        bad = os.path.join(work, "bad.vhd")
        decl = f"constant c : bit_vector := {text};" if text[0] in "bB" else \
               f"constant c : {'real' if '.' in text else 'integer'} := {text};"
        with open(bad, "w") as f:
            f.write(f"entity bad is end;\narchitecture a of bad is {decl} begin end;\n")
        r = subprocess.run([ghdl, "-s", "--std=93c", "--workdir=" + work, bad], capture_output=True, text=True)
        if r.returncode == 0:
            print("ghdl accepted", text)
            sys.exit(1)
print(f"{len(LEGAL) + len(BIT_STRINGS)} legal literals agree with ghdl; {len(ILLEGAL)} illegal ones refused by both")
