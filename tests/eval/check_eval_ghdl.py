#!/usr/bin/env python3
"""Checks our static folding against an independent VHDL tool (GHDL): the
probe prints, per case, a VHDL expression and the values we fold it to; one
VHDL process reports every expression's value through 'IMAGE (or a small
image function for bit vectors and strings), and the two must agree.
Exits 77 (skipped) when ghdl is not installed."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77

HELPERS = """
  function bits_image(v : bit_vector) return string is
    variable s : string(1 to v'length);
    variable k : integer := 1;
  begin
    for i in v'range loop
      if v(i) = '1' then s(k) := '1'; else s(k) := '0'; end if;
      k := k + 1;
    end loop;
    return s;
  end;
  function chars_image(s : string) return string is
  begin
    if s'length = 0 then
      return "";
    end if;
    return integer'image(character'pos(s(s'left))) & " " & chars_image(s(s'left + 1 to s'right));
  end;
"""


def read_cases(probe):
    out = subprocess.run([probe], capture_output=True, text=True, check=True).stdout
    cases = []
    for line in out.splitlines():
        name, kind, decls, vhdl, values = line.split("\t")
        cases.append((name, kind, decls, vhdl, values))
    return cases


def image(kind, vhdl):
    if kind == "int":
        return f"integer'image({vhdl})"
    if kind == "real":
        return f"real'image({vhdl})"
    if kind == "time":
        return f"time'image({vhdl})"
    if kind == "bits":
        return f"bits_image({vhdl})"
    if kind == "chars":
        return f"chars_image({vhdl})"
    if kind.startswith("pos:"):
        return f"integer'image({kind[4:]}'pos({vhdl}))"
    raise ValueError(kind)


def agree(kind, ours, theirs):
    numbers = [float(v) for v in ours.split()]
    if kind == "bits":
        return "".join(str(int(v)) for v in numbers) == theirs
    if kind == "chars":
        return [int(v) for v in numbers] == [int(t) for t in theirs.split()]
    if kind == "time":
        value, unit = theirs.split()
        return unit == "fs" and len(numbers) == 1 and numbers[0] == float(value)
    if len(numbers) != 1:
        return False
    if kind == "real":
        return abs(numbers[0] - float(theirs)) <= 1e-12 * max(1.0, abs(numbers[0]))
    return numbers[0] == float(int(theirs))


def vhdl_source(cases):
    decls = []
    for _, _, text, _, _ in cases:
        for decl in re.findall(r"[^;]+;", text):
            decl = decl.strip()
            if decl and decl not in decls:
                decls.append(decl)
    reports = [f'    report "{name}=" & {image(kind, vhdl)};' for name, kind, _, vhdl, _ in cases]
    return ("entity evalcheck is end;\narchitecture a of evalcheck is\n" + HELPERS +
            "".join(f"  {d}\n" for d in decls) +
            "begin\n  process\n  begin\n" + "\n".join(reports) +
            "\n    wait;\n  end process;\nend;\n")


def main():
    probe = sys.argv[1]
    cases = read_cases(probe)
    not_static = [c[0] for c in cases if c[4] == "-"]
    if not_static:
        print("not static for us:", not_static)
        return 1
    ghdl = shutil.which("ghdl")
    if not ghdl:
        print("ghdl not found: skipped")
        return SKIP
    with tempfile.TemporaryDirectory() as work:
        src = os.path.join(work, "evalcheck.vhd")
        with open(src, "w") as f:
            f.write(vhdl_source(cases))
        run = subprocess.run([ghdl, "-a", "--std=93c", f"--workdir={work}", src],
                             capture_output=True, text=True, cwd=work)
        if run.returncode == 0:
            run = subprocess.run([ghdl, "--elab-run", "--std=93c", f"--workdir={work}", "evalcheck"],
                                 capture_output=True, text=True, cwd=work, timeout=120)
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            return 1
    theirs = dict(re.findall(r"\(report note\): (\w+)=(.*)", run.stdout + run.stderr))
    failures = 0
    for name, kind, _, vhdl, ours in cases:
        if name not in theirs:
            print(f"{name}: no report from ghdl")
            failures += 1
        elif not agree(kind, ours, theirs[name].strip()):
            print(f"{name}: {vhdl} folds to [{ours}], ghdl says {theirs[name]}")
            failures += 1
    print(f"{len(cases)} cases, {failures} disagree with ghdl")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
