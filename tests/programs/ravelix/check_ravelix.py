#!/usr/bin/env python3
"""Runs ravelix on the BDNET fixtures and checks its output, messages and
status; the ghdl mode analyses, elaborates and simulates the written VHDL.

usage: check_ravelix.py RAVELIX RAVELIX_LIBS DATA_DIR MODE
MODE: golden | errors | cli | ghdl | names
"""
import os
import shutil
import subprocess
import sys
import tempfile

RAVELIX, LIBS, DATA, MODE = sys.argv[1:5]
CELLS = ["xor2", "and2", "or2", "nand9", "inv"]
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
    ("undriven.bdnet", [], "undriven.vhd"),        # outputs on a net nothing drives
    ("shadow.bdnet", [], "shadow.vhd"),            # nets named like out ports on other nets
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
        ("no MODEL", [data("err_nomodel.bdnet")], "",
         "Error: Bdnet format must be started with `MODEL'.\n" + again),
        ("empty file", [data("err_empty.bdnet")], "",
         "Error: Bdnet format must be started with `MODEL'.\n" + again),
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

    # Standard output holds only VHDL: a redirected run that fails leaves no
    # error text in the file.
    out = os.path.join(work, "redirected.vhd")
    env = dict(os.environ, HOX=root)
    for netlist in ["err_nomodel.bdnet", "err_keyword.bdnet", "err_nocfg.bdnet"]:
        with open(out, "w") as f:
            status = subprocess.run([RAVELIX, data(netlist)], cwd=work, env=env, stdout=f,
                                    stderr=subprocess.DEVNULL, timeout=TIMEOUT).returncode
        if status != 1 or read(out) != "":
            fail("redirected " + netlist, "status %d, file %r" % (status, read(out)))

    # A write that fails is a failed run.
    if os.path.exists("/dev/full"):
        expect("-o /dev/full", run(root, ["-o", "/dev/full", data("adder.bdnet")], work), "",
               BANNER + "cannot write file /dev/full\n" + again, 1)
        with open("/dev/full", "w") as full:
            p = subprocess.run([RAVELIX, data("adder.bdnet")], cwd=work, env=env, stdout=full,
                               capture_output=False, stderr=subprocess.PIPE, text=True,
                               timeout=TIMEOUT)
        if p.returncode != 1 or "cannot write file stdout\n" not in p.stderr:
            fail("> /dev/full", "status %d\n%s" % (p.returncode, p.stderr))

    # -o naming the netlist is refused before anything is read or written.
    copy = os.path.join(work, "copy.bdnet")
    shutil.copy(data("adder.bdnet"), copy)
    expect("-o naming the netlist", run(root, ["-o", copy, "copy.bdnet"], work), "",
           BANNER + "Error: output file `%s' is the input file.\n" % copy + again, 1)
    if read(copy) != read(data("adder.bdnet")):
        fail("-o naming the netlist", "the netlist was overwritten")

    # Runs that fail before writing leave an existing output file as it was.
    kept = os.path.join(work, "kept.vhd")
    for name, args in [("missing cell configuration", [data("err_nocfg.bdnet")]),
                       ("missing package", ["-t", "STD", data("adder.bdnet")]),
                       ("reader error", [data("err_keyword.bdnet")])]:
        with open(kept, "w") as f:
            f.write("-- kept\n")
        p = run(root, ["-o", kept] + args, work)
        if p is None or p.returncode != 1 or read(kept) != "-- kept\n":
            fail(name + " with -o", "output file changed: %r" % read(kept))

    # Port names VHDL refuses, and ill-formed pins: a message, status 1, and
    # the output file untouched.
    head = 'MODEL "M"; TECHNOLOGY scmos; VIEWTYPE SYMBOLIC; EDITSTYLE SYMBOLIC;\n'
    netlists = [
        ("illegal port name", 'INPUT "<0>";\nOUTPUT "y";\nENDMODEL;\n',
         "Error: port name `_0' is not a legal VHDL identifier.\n"),
        ("port name with two underscores", 'INPUT "a_<1>" : "n";\nENDMODEL;\n',
         "Error: port name `a__1' is not a legal VHDL identifier.\n"),
        ("port name starting with a digit", 'OUTPUT "1y" : "n";\nENDMODEL;\n',
         "Error: port name `1y' is not a legal VHDL identifier.\n"),
        ("reserved word as a port", 'INPUT "a";\nOUTPUT "Out" : "n";\nENDMODEL;\n',
         "Error: port name `Out' is a reserved word of VHDL.\n"),
        ("two ports one name", 'INPUT "A" "b";\nOUTPUT "a" : "n";\nENDMODEL;\n',
         "Error: port names `A' and `a' are one name in VHDL.\n"),
        ("port named like a cell",
         'INPUT "a" "XOR2";\nOUTPUT "y";\n'
         'INSTANCE "/c/xor2":physical "A" : "a"; "B" : "XOR2"; "Y" : "y";\nENDMODEL;\n',
         "Error: port name `XOR2' is the name of cell `xor2'.\n"),
        ("port named like a label",
         'INPUT "a" "ins1";\nOUTPUT "y";\n'
         'INSTANCE "/c/xor2":physical "A" : "a"; "B" : "ins1"; "Y" : "y";\nENDMODEL;\n',
         "Error: port name `ins1' is the label of an instance.\n"),
        ("port named like the net type", 'INPUT "Bit";\nENDMODEL;\n',
         "Error: port name `Bit' is the name of the net type.\n"),
        ("second colon in a pin list", 'INPUT\n  "a" : "b" : "b";\nENDMODEL;\n',
         "Error: ill-formed pin at line 3: a second colon.\n"),
        ("empty formal", 'INPUT "a";\nOUTPUT\n "" : "n";\nENDMODEL;\n',
         "Error: ill-formed pin at line 4: empty formal name.\n"),
        ("formal without a name", 'INPUT "(a)" : "n";\nENDMODEL;\n',
         "Error: ill-formed pin at line 2: empty formal name.\n"),
        ("empty net", 'INPUT "a";\nOUTPUT "y"\n :\n "";\nENDMODEL;\n',
         "Error: ill-formed pin at line 5: empty net name.\n"),
        ("net without a name", 'INPUT "a" : "/n";\nENDMODEL;\n',
         "Error: ill-formed pin at line 2: empty net name.\n"),
        ("instance pin without colon",
         'INPUT "a";\nOUTPUT "y";\nINSTANCE "/c/inv":physical\n "A" "a";\n "Y" : "y";\nENDMODEL;\n',
         "Error: ill-formed pin at line 5: `\"a\";' where a colon is expected.\n"),
        ("second colon in an instance",
         'INPUT "a";\nOUTPUT "y";\nINSTANCE "/c/inv":physical\n "A" : "a"\n : "b";\nENDMODEL;\n',
         "Error: ill-formed pin at line 6: a second colon.\n"),
        ("empty instance pin formal",
         'INPUT "a";\nOUTPUT "y";\nINSTANCE "/c/inv":physical "A" : "a";\n "" : "y";\nENDMODEL;\n',
         "Error: ill-formed pin at line 5: empty formal name.\n"),
        ("empty instance net",
         'INPUT "a";\nOUTPUT "y";\nINSTANCE "/c/inv":physical "A" : "a";\n "Y" : "";\nENDMODEL;\n',
         "Error: ill-formed pin at line 5: empty net name.\n"),
        ("net of one underscore",
         'INPUT "a";\nOUTPUT "y";\nINSTANCE "/c/inv":physical "A" : "a"; "Y" : "<";\nENDMODEL;\n',
         None),
    ]
    for name, text, message in netlists:
        path = os.path.join(work, "case.bdnet")
        with open(path, "w") as f:
            f.write(head + text)
        with open(kept, "w") as f:
            f.write("-- kept\n")
        p = run(root, ["-o", kept, path], work)
        if message is None:
            # "<" gives "_": a net of its own, renamed, not an error.
            expect(name, p, "", BANNER, 0)
            if "signal n : BIT;" not in read(kept):
                fail(name, "net `_' not renamed to n:\n" + read(kept))
            continue
        expect(name, p, "", BANNER + message + again, 1)
        if read(kept) != "-- kept\n":
            fail(name, "output file changed: %r" % read(kept))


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
    "inv": ("A : in T; Y : out T", "Y <= not A;"),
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
            ("undriven.bdnet", [], "CFG_UNDRIVEN", None),
            ("shadow.bdnet", [], "CFG_SHADOW", None),
            ("shadow.bdnet", ["-t", "IEEE"], "CFG_SHADOW", None),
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


# ---------------------------------------------------------------------------
# Netlists whose names or ports VHDL would refuse as written: each is
# translated, analysed and simulated over every input vector by GHDL.

NAMES_HEAD = 'MODEL "%s"; TECHNOLOGY scmos; VIEWTYPE SYMBOLIC; EDITSTYLE SYMBOLIC;\n'

# (model, netlist body, inputs, outputs, function from the input values to the
# output values, lines the architecture must hold)
NAMED = [
    # Bus and bit forms that give no identifier: n_<1>, <0>, 1n.
    ("BUSNAMES",
     'INPUT "a" : "a" "b" : "b";\nOUTPUT "y" : "y";\n'
     'INSTANCE "/c/and2":physical "A" : "a"; "B" : "b"; "Y" : "n_<1>";\n'
     'INSTANCE "/c/inv":physical "A" : "n_<1>"; "Y" : "<0>";\n'
     'INSTANCE "/c/inv":physical "A" : "<0>"; "Y" : "1n";\n'
     'INSTANCE "/c/inv":physical "A" : "1n"; "Y" : "y";\nENDMODEL;\n',
     ["a", "b"], ["y"], lambda a, b: [1 - (a & b)],
     ["signal n_1 : BIT;", "signal n_0 : BIT;", "signal n_1n : BIT;",
      "port map (a, b, n_1);", "port map (n_0, n_1n);"]),
    # A reserved word, two nets one name up to case, a net named like a cell
    # and one like a label.
    ("CLASHES",
     'INPUT "a" "b";\nOUTPUT "y" : "y" "z" : "z";\n'
     'INSTANCE "/c/xor2":physical "A" : "a"; "B" : "b"; "Y" : "out";\n'
     'INSTANCE "/c/and2":physical "A" : "a"; "B" : "b"; "Y" : "N1";\n'
     'INSTANCE "/c/or2":physical "A" : "out"; "B" : "N1"; "Y" : "n1";\n'
     'INSTANCE "/c/inv":physical "A" : "n1"; "Y" : "xor2";\n'
     'INSTANCE "/c/inv":physical "A" : "xor2"; "Y" : "ins1";\n'
     'INSTANCE "/c/and2":physical "A" : "ins1"; "B" : "out"; "Y" : "y";\n'
     'INSTANCE "/c/inv":physical "A" : "N1"; "Y" : "z";\nENDMODEL;\n',
     ["a", "b"], ["y", "z"], lambda a, b: [a ^ b, 1 - (a & b)],
     ["signal out_1 : BIT;", "signal N1 : BIT;", "signal n1_1 : BIT;",
      "signal xor2_1 : BIT;", "signal ins1_1 : BIT;", "port map (out_1, N1, n1_1);"]),
    # A net keeps its legal name even when the legal form of an earlier net
    # would be the same: that one takes the next number.
    ("ORDER",
     'INPUT "a" "b";\nOUTPUT "y" : "y";\n'
     'INSTANCE "/c/and2":physical "A" : "a"; "B" : "b"; "Y" : "n_<1>";\n'
     'INSTANCE "/c/inv":physical "A" : "n_<1>"; "Y" : "n_1";\n'
     'INSTANCE "/c/inv":physical "A" : "n_1"; "Y" : "Out";\n'
     'INSTANCE "/c/xor2":physical "A" : "Out"; "B" : "a"; "Y" : "y";\nENDMODEL;\n',
     ["a", "b"], ["y"], lambda a, b: [a & (1 - b)],
     ["signal n_1_1 : BIT;", "signal n_1 : BIT;", "signal Out_1 : BIT;",
      "port map (n_1_1, n_1);", "port map (Out_1, a, y);"]),
    # An out port read inside: by an instance, and by another output.
    ("READBACK",
     'INPUT "a" "b";\nOUTPUT "y" : "y" "z" : "z" "w" : "y";\n'
     'INSTANCE "/c/and2":physical "A" : "a"; "B" : "b"; "Y" : "y";\n'
     'INSTANCE "/c/inv":physical "A" : "y"; "Y" : "z";\nENDMODEL;\n',
     ["a", "b"], ["y", "z", "w"], lambda a, b: [a & b, 1 - (a & b), a & b],
     ["signal y_1 : BIT;", "port map (a, b, y_1);", "port map (y_1, z);",
      "y <= y_1;", "w <= y_1;"]),
    # Outputs on the nets of inputs whose formals differ from their nets,
    # one net without an instance, one with.
    ("PASS",
     'INPUT "a" : "n" "b" : "m";\nOUTPUT "y" : "n" "z" : "m" "q" : "q";\n'
     'INSTANCE "/c/inv":physical "A" : "m"; "Y" : "q";\nENDMODEL;\n',
     ["a", "b"], ["y", "z", "q"], lambda a, b: [a, b, 1 - b],
     ["port map (b, q);", "y <= a;", "z <= b;"]),
    # Outputs on nets that nothing drives: each net is declared once, named
    # as VHDL allows, and the outputs take the net type's default value; an
    # undriven out port that another output reads becomes a signal too.
    ("UNDRIVEN",
     'INPUT "a" "b";\nOUTPUT "y" : "n" "z" : "n" "w" : "out" "v" : "v" "u" : "v" "q" : "q";\n'
     'INSTANCE "/c/and2":physical "A" : "a"; "B" : "b"; "Y" : "q";\nENDMODEL;\n',
     ["a", "b"], ["y", "z", "w", "v", "u", "q"],
     lambda a, b: [UNDRIVEN] * 5 + [a & b],
     ["signal n : BIT;", "signal out_1 : BIT;", "signal v_1 : BIT;", "y <= n;", "z <= n;",
      "w <= out_1;", "v <= v_1;", "u <= v_1;", "port map (a, b, q);"]),
    # Nets named like out ports that are on other nets: such a net is not the
    # port (an out port cannot be read), so it is an internal signal, whether
    # an instance drives it, an instance reads it or an output is assigned
    # from it; a net read through an input port stays the input port.
    ("SHADOWED",
     'INPUT "a" "b" "c" : "v";\nOUTPUT "y" : "z" "z" : "n" "w" : "m" "v" : "k";\n'
     'INSTANCE "/c/and2":physical "A" : "a"; "B" : "b"; "Y" : "n";\n'
     'INSTANCE "/c/xor2":physical "A" : "a"; "B" : "b"; "Y" : "z";\n'
     'INSTANCE "/c/inv":physical "A" : "z"; "Y" : "m";\n'
     'INSTANCE "/c/inv":physical "A" : "v"; "Y" : "k";\nENDMODEL;\n',
     ["a", "b", "c"], ["y", "z", "w", "v"],
     lambda a, b, c: [a ^ b, a & b, 1 - (a ^ b), 1 - c],
     ["signal z_1 : BIT;", "port map (a, b, z_1);", "port map (z_1, m);",
      "port map (c, k);", "y <= z_1;", "z <= n;", "v <= k;"]),
    # Two output lists, each port assigned from a net named like the other
    # one, nothing driving the net named z; and an instance reading a net
    # named like an out port that an output is assigned from.
    ("CROSSED",
     'INPUT "a" "b";\nOUTPUT "y" : "z";\nOUTPUT "z" : "n";\n'
     'OUTPUT "q" : "p" "p" : "q" "r" : "r";\n'
     'INSTANCE "/c/and2":physical "A" : "a"; "B" : "b"; "Y" : "n";\n'
     'INSTANCE "/c/or2":physical "A" : "a"; "B" : "b"; "Y" : "q";\n'
     'INSTANCE "/c/xor2":physical "A" : "q"; "B" : "n"; "Y" : "p";\n'
     'INSTANCE "/c/inv":physical "A" : "p"; "Y" : "r";\nENDMODEL;\n',
     ["a", "b"], ["y", "z", "q", "p", "r"],
     lambda a, b: [UNDRIVEN, a & b, a ^ b, a | b, 1 - (a ^ b)],
     ["signal z_1 : BIT;", "signal q_1 : BIT;", "signal p_1 : BIT;",
      "port map (q_1, n, p_1);", "port map (p_1, r);",
      "y <= z_1;", "z <= n;", "q <= p_1;", "p <= q_1;"]),
    # Only undriven outputs, and no instance at all.
    ("FLOATING",
     'INPUT "a";\nOUTPUT "y" : "n<0>";\nENDMODEL;\n',
     ["a"], ["y"], lambda a: [UNDRIVEN], ["signal n_0 : BIT;", "y <= n_0;"]),
]


# The expected value of an output whose net nothing drives: the net type's default.
UNDRIVEN = "undriven"


def bench_table(model, inputs, outputs, function, net_type, ieee):
    """A testbench that drives every input vector and checks every output."""
    context = "library IEEE; use IEEE.std_logic_1164.all;\n" if ieee else ""
    lines = [context + "entity tb is end tb;", context + "architecture t of tb is"]
    lines.append("  signal %s : %s;" % (", ".join(inputs + outputs), net_type))
    lines.append("  component %s port (%s : in %s; %s : out %s); end component;"
                 % (model, ", ".join(inputs), net_type, ", ".join(outputs), net_type))
    lines.append("  for dut : %s use configuration work.CFG_%s;" % (model, model))
    lines.append("begin")
    lines.append("  dut : %s port map (%s);" % (model, ", ".join(inputs + outputs)))
    lines.append("  process begin")
    for vector in range(1 << len(inputs)):
        values = bits(vector, len(inputs))
        for n, v in zip(inputs, values):
            lines.append("    %s <= '%d';" % (n, v))
        lines.append("    wait for 1 ns;")
        for n, v in zip(outputs, function(*values)):
            want = ("U" if ieee else "0") if v == UNDRIVEN else str(v)
            lines.append('    assert %s = \'%s\' report "%s wrong for vector %d" severity failure;'
                         % (n, want, n, vector))
    lines.append('    assert false report "all vectors right" severity note;')
    lines.append("    wait;")
    lines.append("  end process;")
    lines.append("end t;")
    return "\n".join(lines) + "\n"


def names(work):
    ghdl_bin = shutil.which("ghdl")
    if not ghdl_bin:
        print("ghdl is absent")
        sys.exit(77)
    root = make_tree(work)
    for model, body, inputs, outputs, function, holds in NAMED:
        path = os.path.join(work, model + ".bdnet")
        with open(path, "w") as f:
            f.write(NAMES_HEAD % model + body)
        for options in [[], ["-t", "IEEE"]]:
            ieee = bool(options)
            net_type = "std_logic" if ieee else "BIT"
            p = run(root, options + [path], work)
            label = "%s %s" % (model, " ".join(options))
            if p is None or p.returncode != 0:
                fail(label, "ravelix failed:\n%s" % (p.stderr if p else "timeout"))
                continue
            text = [line.strip() for line in p.stdout.splitlines()]
            for line in holds:
                if line.replace("BIT", net_type) not in text:
                    fail(label, "no line %r in\n%s" % (line, p.stdout))
            for std in ["87", "93c"]:
                name = "%s --std=%s" % (label, std)
                d = tempfile.mkdtemp(dir=work)
                flags = ["--std=" + std] + (["-fexplicit", "--ieee=synopsys"] if ieee and std == "87" else [])
                files = [("cells.vhd", cells_vhdl(net_type, ieee)), ("design.vhd", p.stdout),
                         ("tb.vhd", bench_table(model, inputs, outputs, function, net_type, ieee))]
                ok = True
                for fname, vhdl in files:
                    with open(os.path.join(d, fname), "w") as f:
                        f.write(vhdl)
                    a = subprocess.run([ghdl_bin, "-a"] + flags + [fname], cwd=d,
                                       capture_output=True, text=True)
                    if a.returncode != 0:
                        fail(name, "ghdl -a %s:\n%s" % (fname, a.stderr))
                        ok = False
                        break
                if not ok:
                    continue
                r = subprocess.run([ghdl_bin, "--elab-run"] + flags + ["tb"], cwd=d,
                                   capture_output=True, text=True)
                if r.returncode != 0 or "all vectors right" not in r.stdout + r.stderr:
                    fail(name, "simulation:\n%s%s" % (r.stdout, r.stderr))


def main():
    work = tempfile.mkdtemp(prefix="ravelix_")
    try:
        {"golden": golden, "errors": errors, "cli": cli, "ghdl": ghdl, "names": names}[MODE](work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for f in failures:
        print("FAIL " + f)
    if failures:
        sys.exit(1)
    print("ok")


main()
