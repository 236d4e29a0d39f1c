"""Runs table cases of VHDL text through ghdl and compares its verdict with
the legality each case expects; the check scripts of the rule and checker
tables share it."""

import os
import shutil
import subprocess
import tempfile

SKIP = 77


def agree_with_ghdl(cases, flags=()):
    """cases: (what, legal, level, text) rows, level a --std value. Prints each
    disagreement and a count; answers the script's exit status (77 when ghdl
    is not installed)."""
    ghdl = shutil.which("ghdl")
    if not ghdl:
        print("ghdl not installed: skipped")
        return SKIP
    wrong = []
    with tempfile.TemporaryDirectory() as tmp:
        for number, (what, legal, level, text) in enumerate(cases):
            work = os.path.join(tmp, f"case{number}")
            os.mkdir(work)
            source = os.path.join(work, "case.vhd")
            with open(source, "w") as f:
                f.write(text)
            run = subprocess.run([ghdl, "-a", f"--std={level}", *flags, f"--workdir={work}", source],
                                 capture_output=True, text=True)
            if (run.returncode == 0) != legal:
                wrong.append(f"{what}: expected {'legal' if legal else 'illegal'}\n{text}{run.stderr}")
    for w in wrong:
        print(w)
    print(f"{len(cases) - len(wrong)} of {len(cases)} cases agree with ghdl")
    return 1 if wrong else 0
