#!/usr/bin/env python3
"""Whole designs per class of aggregate, association, choice and value rule,
run through the built mordane with checking on (VHDL-93 unless a row says
87): a legal design must analyse without a report and save every unit, a
broken one must give exactly the reports of its row. tarbo regenerates every
unit of a legal design and the regenerated text must analyse again without a
report. When ghdl is installed it judges each source (and each regenerated
text): it takes the legal ones and refuses the broken ones, except the rows
marked as checks ghdl does not make (it accepts those designs).

usage: checked_rules_classes.py MORDANE TARBO BUILD_TREE
BUILD_TREE holds the analysed STD and IEEE libraries (read, never written).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from hox_tree import regenerate, tree  # noqa: E402

SEMANTIC = "semantic error: "

# Messages of the rows, as printed.
OTHERS_UNCONSTRAINED = ("Others cannot be used in an aggregate which corresponds to an unconstrained "
                        "array type.")
STATIC_NAME = "Association actual does not have a static name"
CLASS_MISMATCH = ("1) Association class mismatch between actual and its corresponding to formal. 2) If "
                  "formal is variable parameter of file type, then its corresponding actual cannot be a "
                  "type conversion function.")
SELECTED_EXCLUSIVE = "The choices in a selected waveform should be mutually exclusive"
LITERAL_BELONG = "Out of constraint denoted at target type by literal."
SELECT_TYPE = ("Select expression should be of discrete type, or of a one-dimensional character array type. if "
               "the select expression is of a one-dimensional character array type, then the expression should "
               "be the name of an object whose subtype is locally static, or it should be a qualified expression "
               "or type conversion whose type mark denotes a locally static subtype.")
CASE_TYPE = ("Case expression should be of discrete type, or of one-dimensional character array type. if the "
             "case expression is of a one-dimensional character array type, then the expression should be the "
             "name of an object whose subtype is locally static, or it should be a qualified expression or type "
             "conversion whose type mark denotes a locally static subtype.")
VARIABLE_TARGET = ("Target must denote a variable for which writing is permitted. If the target is in the form "
                   "of an aggregate, the expression of each element association should be a locally static "
                   "variable name. And the element association cannot contains an Others choice or a choice that "
                   "is a discrete range.")
UNIT_POSITION = "Position number exceeds range of physical type."
CASE_EXCLUSIVE = "The choices in a case statement should be exhaustiveand mutually exclusive."


def constant_belong(name):
    return f"Out of constraint of constant `{name}' by value of default expression."


# ghdl verdicts beside ours: "same" (ghdl agrees), "lenient" (ghdl accepts
# a design the language refuses: it does not make that check), "wider"
# (ghdl's integers are wider than ours: it accepts a literal we cannot hold),
# "strict" (ghdl refuses the design only with --std=93, not --std=93c).
SAME, LENIENT, WIDER, STRICT = "same", "lenient", "wider", "strict"

IEEE = "library ieee; use ieee.std_logic_1164.all;\n"


def arch(decls, stmts="", ports=""):
    """Entity e (its port clause given) on line 1, the architecture's
    declarations from line 3, its statements after the begin that follows."""
    port_clause = f" port ({ports});" if ports else ""
    return f"entity e is{port_clause} end;\narchitecture a of e is\n{decls}\nbegin\n{stmts}\nend;\n"


SUB8 = ("entity sub is port (d : in bit_vector(7 downto 0); b : in bit := '0'; o : out bit); end;\n"
        "architecture a of sub is begin o <= d(0) and b; end;\n")
COMP8 = "component sub port (d : in bit_vector(7 downto 0); b : in bit := '0'; o : out bit); end component;"


def instance(port_map, decls=""):
    """Entity sub on lines 1-2, then entity e whose statement stands on line 8
    (decls on one line) with instance u of component sub."""
    return SUB8 + arch(f"{COMP8}\nsignal s8 : bit_vector(7 downto 0); signal q, r : bit; {decls}",
                       f"u : sub port map ({port_map});")


def pkg(decls):
    """A package whose declarations start on line 2."""
    return f"package p is\n{decls}\nend;\n"


def selected(waveforms):
    """A selected signal assignment on line 6 over constants ka = "00",
    kb = "01" and kc = "00"."""
    return arch("constant ka : bit_vector(1 downto 0) := \"00\";\n"
                "constant kb : bit_vector(1 downto 0) := \"01\"; constant kc : bit_vector(1 downto 0) := \"00\";",
                f"with s select y <= {waveforms};", "s : in bit_vector(1 downto 0); y : out bit")


def case_of(alternatives, decls=""):
    """A case statement on line 7 over constants ka = "00", kb = "01" and
    kc = "00" and the declarations given."""
    return arch("constant ka : bit_vector(1 downto 0) := \"00\";\n"
                "constant kb : bit_vector(1 downto 0) := \"01\"; constant kc : bit_vector(1 downto 0) := \"00\";\n"
                + decls,
                f"process (s) begin case s is {alternatives} end case; end process;",
                "s : in bit_vector(1 downto 0); y : out bit")


# (what, level, text, [(line, message)...], ghdl verdict).
CASES = [
    # Others in an actual: a constrained formal gives its bounds.
    ("others for a constrained function parameter", "93",
     arch("function f (d : bit_vector(7 downto 0)) return bit is begin return d(0); end;\nsignal s : bit;",
          "s <= f((others => '0'));"), [], SAME),
    ("positional and others for a parameter of a constrained subtype", "93",
     arch("subtype byte is bit_vector(7 downto 0);\n"
          "function h (d : byte) return bit is begin return d(0); end;\nsignal s : bit;",
          "s <= h(('1', others => '0'));"), [], SAME),
    ("named choices and others for a constrained parameter", "93",
     arch("function f (d : bit_vector(7 downto 0)) return bit is begin return d(0); end;\nsignal s : bit;",
          "s <= f((3 downto 0 => '1', others => '0'));"), [], SAME),
    ("others for an unconstrained function parameter", "93",
     arch("function g (d : bit_vector) return bit is begin return d(d'left); end;\nsignal s : bit;",
          "s <= g((others => '0'));"), [(6, OTHERS_UNCONSTRAINED)], SAME),
    ("others for a constrained procedure parameter", "93",
     arch("procedure p (d : in bit_vector(7 downto 0)) is begin end;",
          "process begin p((others => '0')); wait; end process;"), [], SAME),
    ("others for a constrained generic", "93",
     "entity sub is generic (g : bit_vector(3 downto 0)); end;\narchitecture a of sub is begin end;\n"
     + arch("component sub generic (g : bit_vector(3 downto 0)); end component;",
            "u : sub generic map (g => (others => '1'));"), [], SAME),
    # Others in a record aggregate stands for fields of one type, which gives
    # its value (an aggregate, a string) its type.
    ("record others of an aggregate", "93",
     arch("type rec is record x, y : bit_vector(3 downto 0); end record;\nsignal s : rec;",
          "s <= (others => (others => '0'));"), [], SAME),
    ("record others of a string and of a bit string", "93",
     arch("type rec is record x : string(1 to 2); y : string(1 to 2); end record;\n"
          "constant c : rec := (others => \"ab\");\n"
          "type reb is record n : integer; x, y : bit_vector(3 downto 0); end record;\n"
          "constant d : reb := (n => 1, others => x\"5\");"), [], SAME),
    ("record others of an aggregate for fields of two lengths", "93",
     arch("type rec is record x : bit_vector(3 downto 0); y : bit_vector(1 downto 0); end record;\n"
          "constant c : rec := (others => (others => '1'));"), [], SAME),
    # Bit-string literals as rows of multidimensional arrays.
    ("bit strings as rows of a 2-D std_logic array", "93",
     IEEE + arch("type m2 is array (0 to 1, 7 downto 0) of std_logic;\nconstant m : m2 := (X\"DE\", X\"BE\");\n"
                 "type rows is array (0 to 1) of std_logic_vector(7 downto 0);\n"
                 "constant r : rows := (X\"DE\", B\"1011_1110\");"), [], SAME),
    ("bit strings as rows of a 2-D bit array", "93",
     arch("type bm is array (0 to 1, 0 to 3) of bit;\nconstant b : bm := (X\"D\", B\"1011\");"), [], SAME),
    ("bit strings as rows of a 2-D bit array in VHDL-87", "87",
     arch("type bm is array (0 to 1, 0 to 3) of bit;\nconstant b : bm := (X\"D\", B\"1011\");"), [], SAME),
    # Port actuals that are expressions (VHDL-93: globally static, mode in).
    ("others for a constrained in port", "93", instance("d => (others => '0'), o => q"), [], SAME),
    ("literals for in ports", "93", instance("d => \"00000001\", b => '1', o => q"), [], SAME),
    ("a constant expression for an in port", "93",
     instance("d => k and not k, o => q", "constant k : bit_vector(7 downto 0) := x\"0F\";"),
     [], SAME),
    ("a signal expression for an in port", "93", instance("d => not s8, o => q"),
     [(8, STATIC_NAME), (8, CLASS_MISMATCH)], SAME),
    ("a literal for an in port in VHDL-87", "87", instance("d => \"00000001\", o => q"),
     [(8, STATIC_NAME), (8, CLASS_MISMATCH)], SAME),
    # Choices of a selected signal assignment that are array constants are
    # judged by their values.
    ("selected choices of two array constants", "93",
     selected("'0' when ka, '1' when kb, '0' when others"), [], SAME),
    ("selected choices of a constant and a literal of other values", "93",
     selected("'0' when ka, '1' when \"10\", '0' when others"), [], SAME),
    ("selected choices of two equal array constants", "93",
     selected("'0' when ka, '1' when kc, '0' when others"), [(6, SELECTED_EXCLUSIVE)], SAME),
    ("selected choices of a constant and an equal literal", "93",
     selected("'0' when \"01\", '1' when kb, '0' when others"), [(6, SELECTED_EXCLUSIVE)], SAME),
    ("selected choices of std_logic_vector constants", "93",
     IEEE + arch("constant ka : std_logic_vector(1 downto 0) := \"0Z\";\n"
                 "constant kb : std_logic_vector(1 downto 0) := \"0X\";",
                 "with s select y <= '0' when ka, '1' when kb, '0' when others;",
                 "s : in std_logic_vector(1 downto 0); y : out bit"), [], SAME),
    ("case choices of two array constants", "93",
     arch("constant ka : bit_vector(1 downto 0) := \"00\"; constant kb : bit_vector(1 downto 0) := \"01\";",
          "process (s) begin case s is when ka => y <= '0'; when kb => y <= '1'; when others => y <= '0';"
          " end case; end process;", "s : in bit_vector(1 downto 0); y : out bit"), [], SAME),
    # Case choices that are array constants are judged by their values too.
    ("case choices of two equal array constants", "93",
     case_of("when ka => y <= '0'; when kc => y <= '1'; when others => y <= '0';"), [(7, CASE_EXCLUSIVE)], SAME),
    ("case choices of a constant and an equal literal", "93",
     case_of("when \"01\" => y <= '0'; when kb => y <= '1'; when others => y <= '0';"),
     [(7, CASE_EXCLUSIVE)], SAME),
    ("case choices of a constant and a literal of other values", "93",
     case_of("when ka => y <= '0'; when \"10\" => y <= '1'; when others => y <= '0';"), [], SAME),
    ("case choices of equal constants in one alternative", "93",
     case_of("when ka | kc => y <= '0'; when others => y <= '1';"), [(7, CASE_EXCLUSIVE)], SAME),
    ("case choices of constants covering every value", "93",
     case_of("when ka => y <= '0'; when kb | k2 => y <= '1'; when k3 => y <= '0';",
             "constant k2 : bit_vector(1 downto 0) := \"10\"; constant k3 : bit_vector(1 downto 0) := \"11\";"),
     [], SAME),
    ("case choices of constants, one value twice and one missing", "93",
     case_of("when ka => y <= '0'; when kb | k2 => y <= '1'; when kc => y <= '0';",
             "constant k2 : bit_vector(1 downto 0) := \"10\";"), [(7, CASE_EXCLUSIVE)], SAME),
    ("case choices of equal std_logic_vector constants", "93",
     IEEE + arch("constant ka : std_logic_vector(1 downto 0) := \"0Z\";\n"
                 "constant kb : std_logic_vector(1 downto 0) := \"0Z\";",
                 "process (s) begin case s is when ka => y <= '0'; when kb => y <= '1';"
                 " when others => y <= '0'; end case; end process;",
                 "s : in std_logic_vector(1 downto 0); y : out bit"), [(7, CASE_EXCLUSIVE)], SAME),
    # Others needs a constrained target; a selector of an array type needs a
    # locally static subtype.
    ("others assigned to an unconstrained out port", "93",
     arch("", "output <= (others => '0');", "output : out bit_vector"), [(5, OTHERS_UNCONSTRAINED)], STRICT),
    ("others assigned in a process to an unconstrained out port", "93",
     arch("", "process begin output <= (others => '1'); wait; end process;", "output : out bit_vector"),
     [(5, OTHERS_UNCONSTRAINED)], STRICT),
    ("others assigned to unconstrained parameters", "93",
     arch("procedure p (signal s : out bit_vector; variable v : out bit_vector) is\n"
          "begin s <= (others => '0'); v := (others => '1'); end;"), [(4, OTHERS_UNCONSTRAINED)] * 2, STRICT),
    ("others assigned to constrained targets", "93",
     arch("signal t : bit_vector(3 downto 0); alias al : bit_vector(3 downto 0) is t;\n"
          "procedure p (signal s : out bit_vector; variable v : out bit_vector) is\n"
          "begin s <= (s'range => '0'); v := (v'range => '1'); end;",
          "o2 <= (others => '0'); al <= (others => '1');", "o2 : out bit_vector(3 downto 0)"), [], SAME),
    ("selector qualified by an unconstrained type", "93",
     arch("", "with bit_vector'(s0, s1) select y <= '0' when \"00\", '1' when others;",
          "s0, s1 : in bit; y : out bit"), [(5, SELECT_TYPE)], LENIENT),
    ("case selector qualified by an unconstrained type", "93",
     arch("", "process (s0, s1) begin case bit_vector'(s0, s1) is\n"
              "when \"00\" => y <= '0'; when others => y <= '1'; end case; end process;",
          "s0, s1 : in bit; y : out bit"), [(5, CASE_TYPE)], LENIENT),
    ("selector qualified by a constrained subtype", "93",
     arch("subtype b2 is bit_vector(1 downto 0);",
          "with b2'(s0, s1) select y <= '0' when \"00\", '1' when others;\n"
          "process (s0, s1) begin case b2'(s0, s1) is\n"
          "when \"00\" => z <= '0'; when others => z <= '1'; end case; end process;",
          "s0, s1 : in bit; y, z : out bit"), [], SAME),
    # Through an access value a name denotes the designated object, which the
    # mode of the access parameter does not protect.
    ("writes through an access parameter of mode in", "93",
     arch("type line is access string; type rec is record n : integer; end record; type rp is access rec;\n"
          "procedure p (variable msg : in line; variable r : in rp) is\n"
          "begin msg.all(1) := ' '; msg.all := \"ab\"; msg(2) := 'c'; r.n := 1; r.all.n := 2; end;"), [], SAME),
    ("a write of an access parameter of mode in", "93",
     arch("type line is access string;\nprocedure q (variable msg : in line) is begin msg := null; end;"),
     [(4, VARIABLE_TARGET)], SAME),
    ("a write into a string parameter of mode in", "93",
     arch("procedure q (constant s : in string) is begin s(1) := 'a'; end;"), [(3, VARIABLE_TARGET)], SAME),
    # An indexed or slice name whose prefix is a signal attribute with its
    # parameter.
    ("index and slice of a delayed signal", "93",
     arch("signal inp : bit_vector(3 downto 0); signal o : bit; signal v : bit_vector(1 downto 0);\n"
          "signal w : bit_vector(3 downto 0);",
          "o <= inp'delayed(1 ns)(0);\nv <= inp'delayed(2 ns)(2 downto 1);\nw <= inp'delayed;"), [], SAME),
    ("index of a delayed signal in VHDL-87", "87",
     arch("signal inp : bit_vector(3 downto 0); signal o : bit;", "o <= inp'delayed(1 ns)(3);"), [], SAME),
    # Individual association of subelements of subelements and of a
    # constrained formal.
    ("subelements of subelements associated in a call", "93",
     arch("type arr is array (0 to 1) of bit_vector(1 downto 0);\n"
          "procedure q (signal io_a : out arr) is begin end;\nsignal x, y : bit; signal sa : arr;",
          "process begin q(io_a(1)(0) => x, io_a(1)(1) => y, io_a(0) => sa(0)); wait; end process;"), [], SAME),
    ("elements of a constrained formal in a call", "93",
     arch("procedure r (d : out bit_vector(3 downto 0)) is begin end;",
          "process variable v : bit_vector(3 downto 0); variable vb : bit;\n"
          "begin r(d(3) => v(1), d(2) => v(0), d(1) => vb, d(0) => vb); wait; end process;"), [], SAME),
    ("subelements of subelements associated in a port map", "93",
     arch("type arr is array (0 to 1) of bit_vector(1 downto 0);\nsignal x, y : bit; signal z : arr;\n"
          "component c2 port (io_a : in arr); end component;",
          "u2 : c2 port map (io_a(1)(0) => x, io_a(1)(1) => y, io_a(0) => z(0));"), [], SAME),
    # Units of a physical type may lie beyond its range constraint.
    ("units beyond the range constraint", "93",
     pkg("type len is range 0 to 10 units mm; cm = 10 mm; m = 100 cm; km = 1000 m; end units;"), [], SAME),
    ("units beyond the range constraint in VHDL-87", "87",
     pkg("type len is range 0 to 10 units mm; cm = 10 mm; m = 100 cm; end units;"), [], SAME),
    ("a unit literal beyond the integers", "93",
     pkg("type len is range 0 to 10 units um; big = 3000000000 um; end units;"),
     [(2, UNIT_POSITION), (2, LITERAL_BELONG)], WIDER),
    # The operands of an operation belong to the base type: only the result
    # meets the range constraint.
    ("integer operands beyond the range constraint", "93",
     pkg("type t is range 0 to 1;\nconstant c : t := 7 - 6;\nconstant d : t := -1 + 2;"), [], SAME),
    ("integer operands beyond the range constraint in VHDL-87", "87",
     pkg("type t is range 0 to 1;\nconstant c : t := 7 - 6;"), [], SAME),
    ("a subtype's operands beyond its constraint", "93",
     pkg("subtype n4 is natural range 0 to 4;\nconstant c : n4 := 10 / 5 - (-1);"), [], SAME),
    ("floating operands beyond the range constraint", "93",
     pkg("type fr is range 0.0 to 1.0;\nconstant f : fr := 2.0 * 0.25;"), [], SAME),
    ("an integer result outside the range constraint", "93",
     pkg("type t is range 0 to 1;\nconstant c : t := 7 - 2;"), [(3, constant_belong("c"))], SAME),
    ("a literal outside the range constraint", "93",
     pkg("type t is range 0 to 1;\nconstant c : t := 7;"), [(3, LITERAL_BELONG), (3, constant_belong("c"))], SAME),
    ("a negative literal outside the range constraint", "93",
     pkg("type t is range 0 to 1;\nconstant c : t := -1;"),
     [(3, LITERAL_BELONG), (3, constant_belong("c"))], SAME),
]


def analyse(mordane, build, root, level, text):
    """mordane's run, its reports as (line, message) and the units it saved,
    each as tarbo names it."""
    env = tree(root, build)
    with open(os.path.join(root, "case.vhd"), "w") as f:
        f.write(text)
    r = subprocess.run([mordane, "-s", "1" if level == "93" else "0", "case.vhd"], cwd=root, env=env,
                       capture_output=True, text=True, errors="replace", timeout=120)
    reports = [(int(m.group(1)), m.group(2)) for m in
               re.finditer(r"^case\.vhd\((\d+)\): \w+ error: (.*)$", r.stderr, re.M)]
    units, entity = [], None
    for kind, name in re.findall(r"^\.\.\. (.*), (\S+)$", r.stderr, re.M):
        if kind == "Architecture body":
            units.append([entity, name])
        elif kind == "Package body":
            units.append([name, name])
        else:
            entity = name
            units.append([name])
    saved = r.stderr.count("\n    Saving ")
    return r, reports, units, saved, env


def ghdl_accepts(ghdl, level, text, strict=False):
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "case.vhd")
        with open(source, "w") as f:
            f.write(text)
        r = subprocess.run([ghdl, "-a", ("--std=93" if strict else "--std=93c") if level == "93" else "--std=87", f"--workdir={work}",
                            "-Werror=runtime-error", source], capture_output=True, text=True, errors="replace", timeout=120)
    return r.returncode == 0


def check_row(mordane, tarbo, ghdl, build, tmp, what, level, text, want, verdict):
    root = os.path.join(tmp, "run")
    shutil.rmtree(root, ignore_errors=True)
    r, reports, units, saved, env = analyse(mordane, build, root, level, text)
    problems = []
    if reports != want:
        problems.append(f"reports {reports}\nexpected {want}\n{r.stderr}")
    if r.returncode != (1 if want else 0):
        problems.append(f"status {r.returncode}")
    if not want and (not units or saved != len(units)):
        problems.append(f"{saved} of {len(units)} units saved")
    if ghdl and ghdl_accepts(ghdl, level, text, verdict == STRICT) != (not want or verdict in (LENIENT, WIDER)):
        problems.append("ghdl's verdict differs")
    if want or problems:
        return problems
    regenerated, problems = regenerate(tarbo, env, root, units)
    if problems:
        return problems
    again_root = os.path.join(tmp, "again")
    shutil.rmtree(again_root, ignore_errors=True)
    again, reports, *_ = analyse(mordane, build, again_root, level, regenerated)
    if reports or again.returncode != 0:
        problems.append(f"regenerated text refused:\n{regenerated}{again.stderr}")
    if ghdl and not ghdl_accepts(ghdl, level, regenerated):
        problems.append(f"ghdl refuses the regenerated text:\n{regenerated}")
    return problems


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    mordane, tarbo, build = (os.path.abspath(a) for a in argv[1:])
    names = [row[0] for row in CASES]
    if len(set(names)) != len(names):
        print("rows named twice:", sorted({n for n in names if names.count(n) > 1}))
        return 1
    ghdl = shutil.which("ghdl")
    if not ghdl:
        print("ghdl not installed: its verdicts are not checked")
    failures = 0
    with tempfile.TemporaryDirectory(prefix="hox_rules_classes_") as tmp:
        for what, level, text, want, verdict in CASES:
            problems = check_row(mordane, tarbo, ghdl, build, tmp, what, level, text, want, verdict)
            if problems:
                failures += 1
                print(f"FAIL {what}\n{text}" + "\n".join(problems))
    print(f"{len(CASES) - failures} of {len(CASES)} rows as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
