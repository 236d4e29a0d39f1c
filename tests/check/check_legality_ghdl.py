#!/usr/bin/env python3
"""Checks the legality behind the check tables with an independent VHDL tool
(GHDL): each case is the VHDL text that a row of the check tables stands for,
with the verdict of the check (no report: legal; a report: illegal) and the
language level. GHDL must analyse the legal ones and refuse the illegal ones.
Exits 77 (skipped) when ghdl is not installed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from ghdl_cases import agree_with_ghdl  # noqa: E402

ENTITY = "entity e is port (pin : in bit; pout : out bit); end;\n"


def arch(decls, stmts=""):
    return ENTITY + f"architecture a of e is\n{decls}\nbegin\n{stmts}\nend;\n"


def pkg(decls, body=None):
    text = f"package p is\n{decls}\nend;\n"
    if body is not None:
        text += f"package body p is\n{body}\nend;\n"
    return text


RESOLVE_BIT = "type bits is array (natural range <>) of bit;\nfunction rb (v : bits) return bit;\n"
RESOLVE_BIT_BODY = ("type bits is array (natural range <>) of bit;\n"
                    "function rb (v : bits) return bit is begin return '0'; end;\n")

# (what, legal, level, text); level "87" or "93".
CASES = [
    # Design units and use clauses.
    ("package with two identical functions", False, "93",
     pkg("function g (a : integer) return bit;\nfunction g (a : integer) return bit;")),
    ("package with overloaded functions", True, "93",
     pkg("function g (a : integer) return bit;\nfunction g (a : boolean) return bit;")),
    ("package body without the function body", False, "93",
     pkg("function f (a : integer) return bit;", "")),
    ("package body without the full constant", False, "93",
     pkg("constant k : integer;", "")),
    ("complete package body", True, "93",
     pkg("function f (a : integer) return bit;\nconstant k : integer;",
         "function f (a : integer) return bit is begin return '0'; end;\nconstant k : integer := 3;")),
    ("architecture with a declaration only", False, "93",
     arch("function f (a : integer) return bit;")),
    ("use of all of an object", False, "93",
     pkg("signal obj : bit;") + "use work.p.obj.all;\nentity u is end;\n"),
    ("use of all of a package", True, "93", pkg("signal obj : bit;") + "use work.p.all;\nentity u is end;\n"),
    # Objects.
    ("constant declared twice", False, "93", arch("constant c1 : integer := 1;\nconstant c1 : integer := 2;")),
    ("constant of an access type", False, "93", pkg("type pt is access integer;\nconstant c2 : pt;")),
    ("constant constrained again", False, "93",
     pkg("type word is array (0 to 7) of bit;\nconstant c3 : word(0 to 3);")),
    ("constant of an unconstrained type constrained", True, "93", pkg("constant c3 : bit_vector(0 to 3);")),
    ("constant of another type", False, "93", pkg("constant c5 : boolean := 1;")),
    ("constant of another length", False, "93",
     arch("constant c6 : bit_vector(7 downto 0) := \"0101\";")),
    ("constant outside its subtype", False, "93", pkg("constant c7 : natural := -1;")),
    ("constant reading an out port", False, "93", arch("constant c8 : bit := pout;")),
    ("deferred constant outside a package", False, "93", arch("constant ca : integer;")),
    ("deferred constant in a package", True, "93", pkg("constant d : integer;", "constant d : integer := 1;")),
    ("generic of mode out", False, "93", "entity g is generic (constant x : out integer); end;\n"),
    ("bus signal of an unresolved type", False, "93", arch("signal s9 : integer bus;")),
    ("linkage port with a default", False, "93",
     "entity l is port (lp : linkage integer := 0); end;\n"),
    ("out signal parameter of a function", False, "93",
     pkg("function fs (signal sp : out integer) return integer;")),
    ("resolution function of another profile", False, "93",
     pkg(RESOLVE_BIT + "subtype rint is rb integer;")),
    ("resolved subtype", True, "93", pkg(RESOLVE_BIT + "subtype rbit is rb bit;")),
    ("variable of an unconstrained type", False, "93",
     arch("", "process\n variable v2 : bit_vector;\nbegin wait; end process;")),
    ("variable parameter of a function", False, "93",
     pkg("function ff (variable fv : in integer) return integer;")),
    ("variable parameter of a procedure", True, "93",
     pkg("procedure pp (variable pv : out integer);")),
    ("file of an integer type", False, "93", pkg("file f2 : integer;")),
    ("file named by an integer", False, "93", pkg("type ft is file of integer;\nfile f4 : ft is 3;")),
    ("file named by a string", True, "93", pkg("type ft is file of integer;\nfile f0 : ft is \"c.dat\";")),
    ("alias of a function", False, "93",
     pkg("function fn return integer;\nalias a6 : integer is fn;")),
    ("alias of an element at a variable index", False, "93",
     arch("signal sv : bit_vector(7 downto 0);",
          "process\n variable ix : integer := 0;\n alias a7 : bit is sv(ix);\nbegin wait; end process;")),
    ("alias of an element", True, "93", arch("signal sv : bit_vector(7 downto 0);\nalias a0 : bit is sv(3);")),
    ("alias subtype of another base type", False, "93",
     arch("signal sn : integer;\nalias a4 : boolean is sn;")),
    # Attributes, components, specifications.
    ("attribute of an access type", False, "93", pkg("type pt is access integer;\nattribute at2 : pt;")),
    ("component declared twice", False, "93", arch("component cp1 end component;\ncomponent cp1 end component;")),
    ("attribute specification of a later signal", False, "93",
     arch("attribute att : integer;\nattribute att of late : signal is 4;\nsignal late : bit;")),
    ("attribute specification of another type", False, "93",
     arch("signal other : bit;\nattribute atb : integer;\nattribute atb of other : signal is true;")),
    ("disconnection of an unguarded signal", False, "93",
     arch(RESOLVE_BIT_BODY + "signal pl : bit;\ndisconnect pl : bit after 5 ns;")),
    ("disconnection of a guarded signal", True, "93",
     arch(RESOLVE_BIT_BODY + "subtype rbit is rb bit;\nsignal g1 : rbit bus;\ndisconnect g1 : rbit after 5 ns;")),
    ("disconnection after a signal's time", False, "93",
     arch(RESOLVE_BIT_BODY + "subtype rbit is rb bit;\nsignal delay : time;\nsignal g4 : rbit bus;\n"
          "disconnect g4 : rbit after delay;")),
    # Subprograms.
    ("procedure named by an operator symbol", False, "93", pkg('procedure "+" (a : bit);')),
    ("function named by a quoted word", False, "93", pkg('function "foo" (a : bit) return bit;')),
    ("procedure with a buffer parameter", False, "93", pkg("procedure pb (signal q : buffer bit);")),
    ("+ without operands", False, "93", pkg('function "+" return bit;')),
    ("+ with one operand", True, "93", pkg('function "+" (a : bit) return bit;')),
    ("- with three operands", False, "93", pkg('function "-" (a, b, c : bit) return bit;')),
    ("abs with two operands", False, "93", pkg('function "abs" (a, b : bit) return bit;')),
    ("and with one operand", False, "93", pkg('function "and" (a : bit) return bit;')),
    ("AnD with two operands", True, "93", pkg('function "AnD" (a, b : bit) return bit;')),
    ("xnor in VHDL-87", False, "87", pkg('function "xnor" (a, b : bit) return bit;')),
    ("xnor in VHDL-93", True, "93", pkg('function "xnor" (a, b : bit) return bit;')),
    ("sll in VHDL-87", False, "87", pkg('function "sll" (a, b : bit) return bit;')),
    ("xor in VHDL-87", True, "87", pkg('function "xor" (a, b : bit) return bit;')),
    # Types.
    ("incomplete type never completed", False, "93", arch("type lost;")),
    ("subtype named like a signal", False, "93", pkg("signal used : bit;\nsubtype used is bit;")),
    ("subtype of a constrained array constrained again", False, "93",
     pkg("type word is array (0 to 7) of bit;\nsubtype sw is word(0 to 3);")),
    ("enumeration literal repeated in its type", False, "93", pkg("type state is (idle, run, idle);")),
    ("one literal in two enumeration types", True, "93", pkg("type state is (idle, run);\ntype mode is (idle2, run);")),
    ("integer type bounded by a signal", False, "93",
     "entity g is generic (gv : integer); end;\narchitecture a of g is\ntype int2 is range 0 to gv;\nbegin end;\n"),
    ("integer type with a real bound", False, "93", pkg("type int3 is range 0 to 9.0;")),
    ("floating type with real bounds", True, "93", pkg("type real1 is range 0.0 to 1.0;")),
    ("physical unit of a real literal", False, "93",
     pkg("type dist is range 0 to 1000 units mm; half = 0.5 mm; end units;")),
    ("physical unit in range", True, "93", pkg("type dist is range 0 to 1000 units mm; cm = 10 mm; end units;")),
    ("array of an unconstrained array", False, "93", pkg("type au is array (natural range <>) of bit_vector;")),
    ("array of files", False, "93", pkg("type ft is file of integer;\ntype af is array (natural range <>) of ft;")),
    ("array indexed by a real range", False, "93", pkg("type ar is array (real range 0.0 to 1.0) of bit;")),
    ("array of a constrained element", True, "93", pkg("type ae is array (natural range <>) of bit_vector(0 to 3);")),
    ("record with a field repeated", False, "93", pkg("type fields is record a : integer; a : bit; end record;")),
    ("record with a field of its own type", False, "93",
     pkg("type fields is record a : integer; self : fields; end record;")),
    ("access to a file type", False, "93", pkg("type ft is file of integer;\ntype pf is access ft;")),
    ("file of a two-dimensional array", False, "93",
     pkg("type matrix is array (natural range <>, natural range <>) of bit;\ntype fm is file of matrix;")),
    ("file of an access type", False, "93", pkg("type pt is access integer;\ntype fp is file of pt;")),
    ("file of a one-dimensional array of integers", True, "93",
     pkg("type ints is array (natural range <>) of integer;\ntype fi is file of ints;")),
]


def main():
    return agree_with_ghdl(CASES, ["-Werror=runtime-error"])


if __name__ == "__main__":
    sys.exit(main())
