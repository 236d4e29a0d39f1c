#!/usr/bin/env python3
"""Runs ravelix on the BDNET fixtures and checks its output, messages and
status; the ghdl mode analyses, elaborates and simulates the written VHDL.

usage: check_ravelix.py RAVELIX RAVELIX_LIBS DATA_DIR MODE
MODE: golden | errors | cli | ghdl
"""
import os
import shutil
import subprocess
import sys
import tempfile

RAVELIX, LIBS, DATA, MODE = sys.argv[1:5]
CELLS = ["xor2", "and2", "or2", "nand9"]
TIMEOUT = 20

BANNER = ("BDNET to VIF translator (HOX version 2.8)\n\n"
          "Translates a BDNET netlist into a VHDL entity, architecture and configuration.\n\n")


def usage():
    return ("Usage: %s [options] bdnetFileName\n" % RAVELIX
            + "\noptions :\n"
            + "\t-w LIB     : assign working design library. [default WORK]\n"
            + "\t-t type    : assign the type of net signal. [default Bit]\n"
            + "\t-o outfile : output to a file. [default STDOUT]\n"
            + "\t-h         : print help messages.\n")


failures = []


def fail(name, text):
    failures.append("%s: %s" % (name, text))


def make_tree(work):
    root = os.path.join(work, "hox")
    subprocess.run([LIBS, root] + CELLS, check=True)
    return root


def run(root, args, cwd):
    env = dict(os.environ, HOX=root)
    try:
        p = subprocess.run([RAVELIX] + args, cwd=cwd, env=env, capture_output=True,
                           text=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return None
    return p


def data(name):
    return os.path.join(DATA, name)


def read(path):
    with open(path) as f:
        return f.read()


def expect(name, p, stdout, stderr, status):
    if p is None:
        fail(name, "no answer within %d seconds" % TIMEOUT)
        return
    if p.returncode != status:
        fail(name, "status %d, expected %d\nstderr:\n%s" % (p.returncode, status, p.stderr))
    if stdout is not None and p.stdout != stdout:
        fail(name, "standard output differs:\n--- got\n%s--- expected\n%s" % (p.stdout, stdout))
    if stderr is not None and p.stderr != stderr:
        fail(name, "standard error differs:\n--- got\n%r\n--- expected\n%r" % (p.stderr, stderr))


# (netlist, options, golden): the three units as ravelix writes them.
GOLDEN = [
    ("adder.bdnet", [], "adder.vhd"),
    ("adder_swapped.bdnet", [], "adder.vhd"),      # output list before input list
    ("full_adder.bdnet", [], "full_adder.vhd"),
    ("ripple4.bdnet", [], "ripple4.vhd"),          # bus ports and c<i> nets
    ("ripple4.bdnet", ["-t", "IEEE"], "ripple4_ieee.vhd"),
    ("adder.bdnet", ["-t", "ieee"], "adder_ieee.vhd"),
    ("ninepin.bdnet", [], "ninepin.vhd"),          # 9 pins, port nets, plain words
    ("longword.bdnet", [], "longword.vhd"),        # a 200-character net name
    ("nopins.bdnet", [], "nopins.vhd"),            # an instance without pins
]


def golden(work):
    root = make_tree(work)
    for netlist, options, expected in GOLDEN:
        name = "%s %s" % (netlist, " ".join(options))
        p = run(root, options + [data(netlist)], work)
        expect(name, p, read(data(expected)), BANNER, 0)


def errors(work):
    root = make_tree(work)
    again = BANNER + usage()
    missing = os.path.join(work, "none.bdnet")
    # (name, arguments, standard output, standard error after the banner)
    cases = [
        ("no MODEL", [data("err_nomodel.bdnet")],
         "Error: Bdnet format must be started with `MODEL'.\n", again),
        ("empty file", [data("err_empty.bdnet")],
         "Error: Bdnet format must be started with `MODEL'.\n", again),
        ("unknown keyword", [data("err_keyword.bdnet")], "",
         "Error: unknown keyword `OUTPUTS'.\n" + again),
        ("end in the header", [data("err_header.bdnet")], "",
         "Error: unexpected end of file after `VIEWTYPE'.\n" + again),
        ("end in a pin list", [data("err_pins.bdnet")], "",
         "Error: unexpected end of file after `\"b\"'.\n" + again),
        ("end in an instance", [data("err_instance.bdnet")], "",
         "Error: unexpected end of file after `\"B\"'.\n" + again),
        ("end before ENDMODEL;", [data("err_endmodel.bdnet")], "",
         "Error: unexpected end of file after `\"sumnet\";'.\n" + again),
        ("missing opening quote", [data("err_quote.bdnet")], "",
         "Error: `a' must be started with a double quote.\n" + again),
        ("missing net quote", [data("err_netquote.bdnet")], "",
         "Error: `sumnet;' must be started with a double quote.\n" + again),
        ("netlist not found", [missing], "", "cannot open file %s\n" % missing + again),
        ("cell without configuration", [data("err_nocfg.bdnet")], "",
         "`CFG_nor2' is not declared with `WORK'." + again),
        ("work library without COMPONENTS", ["-w", "BARE", data("adder.bdnet")], "",
         "`components' is not declared with `BARE'." + again),
        ("net type package missing", ["-t", "STD", data("adder.bdnet")], "",
         "`std_logic_1164' is not declared within `STD'." + again),
        ("undefined net type library", ["-t", "NOLIB", data("adder.bdnet")], "",
         "line(0): error: Design library `NOLIB' is not defined in the configuration file `.hoxrc'.\n"
         "`std_logic_1164' is not declared within `NOLIB'." + again),
        ("undefined work library", ["-w", "NOLIB", data("adder.bdnet")], "",
         "line(0): error: Design library `NOLIB' is not defined in the configuration file `.hoxrc'.\n"
         "`components' is not declared with `NOLIB'." + again),
        ("output into a missing directory",
         ["-o", os.path.join(work, "nodir", "out.vhd"), data("adder.bdnet")], "",
         "cannot open output file %s\n" % os.path.join(work, "nodir", "out.vhd") + again),
    ]
    for name, args, stdout, stderr in cases:
        expect(name, run(root, args, work), stdout, BANNER + stderr, 1)


def cli(work):
    root = make_tree(work)
    text = BANNER + usage()
    for name, args in [("help", ["-h", data("adder.bdnet")]),
                       ("unknown option", ["-x", data("adder.bdnet")]),
                       ("missing option argument", ["-w"]),
                       ("no netlist", []),
                       ("no netlist after options", ["-t", "IEEE"])]:
        expect(name, run(root, args, work), "", text, 1)
    # -o writes the text into the file, nothing on standard output; options
    # after the first argument are not read.
    out = os.path.join(work, "adder_out.vhd")
    expect("-o file", run(root, ["-o", out, data("adder.bdnet")], work), "", BANNER, 0)
    if not os.path.exists(out) or read(out) != read(data("adder.vhd")):
        fail("-o file", "the file does not hold the adder's text")
    expect("option after the netlist", run(root, [data("adder.bdnet"), "-t", "IEEE"], work),
           read(data("adder.vhd")), BANNER, 0)
    expect("work library by option", run(root, ["-w", "work", data("adder.bdnet")], work),
           None, BANNER, 0)


# ---------------------------------------------------------------------------
# GHDL: the cells and their package as VHDL, then the written units.

CELL_VHDL = {
    "xor2": ("A, B : in T; Y : out T", "Y <= A xor B;"),
    "and2": ("A, B : in T; Y : out T", "Y <= A and B;"),
    "or2": ("A, B : in T; Y : out T", "Y <= A or B;"),
    "nand9": ("I0, I1, I2, I3, I4, I5, I6, I7 : in T; Y : out T",
              "Y <= not (I0 and I1 and I2 and I3 and I4 and I5 and I6 and I7);"),
}


def cells_vhdl(net_type, ieee):
    context = "library IEEE; use IEEE.std_logic_1164.all;\n" if ieee else ""
    text = context + "package components is\n"
    for cell, (ports, _) in CELL_VHDL.items():
        text += "  component %s port (%s); end component;\n" % (cell, ports.replace("T", net_type))
    text += "end components;\n"
    for cell, (ports, body) in CELL_VHDL.items():
        text += context + "entity %s is port (%s); end %s;\n" % (cell, ports.replace("T", net_type), cell)
        text += context + "architecture rtl of %s is begin %s end rtl;\n" % (cell, body)
        text += "configuration CFG_%s of %s is for rtl end for; end CFG_%s;\n" % (cell, cell, cell)
    return text


def bits(value, width):
    return [(value >> i) & 1 for i in range(width)]


def bench_ripple(net_type, ieee):
    """A testbench that drives every (a, b, cin) and checks s and cout."""
    context = "library IEEE; use IEEE.std_logic_1164.all;\n" if ieee else ""
    one, zero = "'1'", "'0'"
    lines = [context + "entity tb is end tb;", context + "architecture t of tb is"]
    names = ["as%d" % i for i in range(4)] + ["bs%d" % i for i in range(4)] + ["cin"]
    outs = ["ss%d" % i for i in range(4)] + ["cout"]
    lines.append("  signal %s : %s;" % (", ".join(names + outs), net_type))
    lines.append("  component RIPPLE4 port (%s : in %s; %s : out %s); end component;"
                 % (", ".join(names), net_type, ", ".join(outs), net_type))
    lines.append("  for dut : RIPPLE4 use configuration work.CFG_RIPPLE4;")
    lines.append("begin")
    lines.append("  dut : RIPPLE4 port map (%s);" % ", ".join(names + outs))
    lines.append("  process begin")
    for a in range(16):
        for b in range(16):
            for c in range(2):
                total = a + b + c
                drive = bits(a, 4) + bits(b, 4) + [c]
                for n, v in zip(names, drive):
                    lines.append("    %s <= %s;" % (n, one if v else zero))
                lines.append("    wait for 1 ns;")
                want = bits(total, 5)
                cond = " and ".join("%s = %s" % (n, one if v else zero) for n, v in zip(outs, want))
                lines.append('    assert %s report "wrong sum of %d + %d + %d" severity failure;'
                             % (cond, a, b, c))
    lines.append('    assert false report "all sums right" severity note;')
    lines.append("    wait;")
    lines.append("  end process;")
    lines.append("end t;")
    return "\n".join(lines) + "\n"


def ghdl(work):
    ghdl_bin = shutil.which("ghdl")
    if not ghdl_bin:
        print("ghdl is absent")
        sys.exit(77)
    root = make_tree(work)
    # (netlist, options, top configuration, testbench)
    runs = [("adder.bdnet", [], "CFG_ADDER", None),
            ("full_adder.bdnet", [], "CFG_FULLADD", None),
            ("ninepin.bdnet", [], "CFG_NINE", None),
            ("ripple4.bdnet", [], "CFG_RIPPLE4", bench_ripple),
            ("ripple4.bdnet", ["-t", "IEEE"], "CFG_RIPPLE4", bench_ripple)]
    for netlist, options, top, bench in runs:
        ieee = "-t" in options
        net_type = "std_logic" if ieee else "BIT"
        p = run(root, options + [data(netlist)], work)
        if p is None or p.returncode != 0:
            fail(netlist, "ravelix failed")
            continue
        for std in ["87", "93c"]:
            name = "%s %s --std=%s" % (netlist, " ".join(options), std)
            d = tempfile.mkdtemp(dir=work)
            files = [("cells.vhd", cells_vhdl(net_type, ieee)), ("design.vhd", p.stdout)]
            if bench:
                files.append(("tb.vhd", bench(net_type, ieee)))
            flags = ["--std=" + std] + (["-fexplicit", "--ieee=synopsys"] if ieee and std == "87" else [])
            ok = True
            for fname, text in files:
                with open(os.path.join(d, fname), "w") as f:
                    f.write(text)
                a = subprocess.run([ghdl_bin, "-a"] + flags + [fname], cwd=d,
                                   capture_output=True, text=True)
                if a.returncode != 0:
                    fail(name, "ghdl -a %s:\n%s" % (fname, a.stderr))
                    ok = False
                    break
            if not ok:
                continue
            e = subprocess.run([ghdl_bin, "-e"] + flags + [top], cwd=d, capture_output=True, text=True)
            if e.returncode != 0:
                fail(name, "ghdl -e %s:\n%s" % (top, e.stderr))
                continue
            if bench:
                r = subprocess.run([ghdl_bin, "--elab-run"] + flags + ["tb"], cwd=d,
                                   capture_output=True, text=True)
                if r.returncode != 0 or "all sums right" not in r.stdout + r.stderr:
                    fail(name, "simulation:\n%s%s" % (r.stdout, r.stderr))


def main():
    work = tempfile.mkdtemp(prefix="ravelix_")
    try:
        {"golden": golden, "errors": errors, "cli": cli, "ghdl": ghdl}[MODE](work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for f in failures:
        print("FAIL " + f)
    if failures:
        sys.exit(1)
    print("ok")


main()
