#!/usr/bin/env python3
"""Checks the legality behind the aggregate, length, association, deferred
constant and time tables' expected answers with an independent VHDL tool
(GHDL): each case is the small design that a row of the rule tables stands
for, with the verdict our rules give (all rules hold: legal; a rule broken:
illegal). GHDL must analyse the legal ones and refuse the illegal ones (a
static bound violation counts as refused). Exits 77 (skipped) when ghdl is
not installed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from ghdl_cases import agree_with_ghdl  # noqa: E402

TYPES = """type word is array (1 to 4) of character;
subtype digit is integer range 0 to 9;
type digits is array (1 to 4) of digit;
type matrix is array (1 to 2, 1 to 2) of integer;
type pair is record a : integer; b : bit; end record;
type hue is (red, green, blue);
subtype s is hue range red to green;
"""


def pkg(decls, body=None):
    text = f"package p is\n{TYPES}{decls}\nend;\n"
    if body is not None:
        text += f"package body p is\n{body}\nend;\n"
    return text


def const(value, type_="word"):
    return pkg(f"constant c : {type_} := {type_}'{value};")


ENTITY = "entity e is port (i : in bit := '0'; o : out bit); end;\narchitecture a of e is begin end;\n"


def arch(decls, stmts=""):
    return (ENTITY + "entity top is end;\narchitecture a of top is\n"
            + TYPES + decls + "\nbegin\n" + stmts + "\nend;\n")


CASES = [
    # Array aggregates against their index ranges.
    ("WORD'('a', 'b', 'c', 'd')", True, const("('a', 'b', 'c', 'd')")),
    ("WORD'('a', 'b', 'c') one too few", False, const("('a', 'b', 'c')")),
    ("WORD'('a', 'b', 'c', 'd', 'e') one too many", False, const("('a', 'b', 'c', 'd', 'e')")),
    ("WORD'(1 => 'a', 2 => 'b', 3 => 'c', 4 => 'd')", True,
     const("(1 => 'a', 2 => 'b', 3 => 'c', 4 => 'd')")),
    ("WORD'(1 to 2 => 'a', 4 => 'b') leaves a gap", False, const("(1 to 2 => 'a', 4 => 'b')")),
    ("WORD'(1 to 2 => 'a', 2 to 4 => 'b') overlap", False, const("(1 to 2 => 'a', 2 to 4 => 'b')")),
    ("WORD'(0 => 'a', 1 to 3 => 'b') index out of range", False, const("(0 => 'a', 1 to 3 => 'b')")),
    ("WORD'(1 => 'a', others => 'b')", True, const("(1 => 'a', others => 'b')")),
    ("WORD'(others => 'b', 1 => 'a') others not last", False, const("(others => 'b', 1 => 'a')")),
    ("WORD'(others => 'x')", True, const("(others => 'x')")),
    ("WORD'('a', 'b', 3 => 'c', 4 => 'd') mixed", False, const("('a', 'b', 3 => 'c', 4 => 'd')")),
    ("WORD'('a', 'b', 'c', others => 'd')", True, const("('a', 'b', 'c', others => 'd')")),
    ("WORD'(1 => 'a') one named element", False, const("(1 => 'a')")),
    ("WORD'(5 to 4 => 'x', 1 => 'y') a null range among others", False, const("(5 to 4 => 'x', 1 => 'y')")),
    ("STRING'(others => 'x') for an unconstrained type", False,
     pkg("constant c : string := string'(others => 'x');")),
    ("DIGITS'(1, 2, 3, 9)", True, const("(1, 2, 3, 9)", "digits")),
    ("DIGITS'(1, 2, 3, 10)", False, const("(1, 2, 3, 10)", "digits")),
    ("MATRIX'((1, 2), (3, 4))", True, const("((1, 2), (3, 4))", "matrix")),
    ("MATRIX'((1, 2), (3, 4, 5))", False, const("((1, 2), (3, 4, 5))", "matrix")),
    # Record aggregates.
    ("PAIR'(A => 1, B => '0')", True, const("(a => 1, b => '0')", "pair")),
    ("PAIR'(A => 1, others => '0')", True, const("(a => 1, others => '0')", "pair")),
    ("PAIR'(A => 1) B missing", False, const("(a => 1)", "pair")),
    ("PAIR'(A => 1, A => 2, B => '0') A twice", False, const("(a => 1, a => 2, b => '0')", "pair")),
    ("PAIR'(A => 1, B => '0', others => 3) others for nothing", False,
     const("(a => 1, b => '0', others => 3)", "pair")),
    ("PAIR'(A => 1, others => 5) others of another type", False, const("(a => 1, others => 5)", "pair")),
    # Lengths, constant indexes and attribute values.
    ("bit_vector(1 to 4) := bit_vector(0 to 3)", True,
     pkg("constant k : bit_vector(0 to 3) := \"0101\";\nconstant c : bit_vector(1 to 4) := k;")),
    ("bit_vector(1 to 4) := \"010\"", False, pkg("constant c : bit_vector(1 to 4) := \"010\";")),
    ("C(8) of bit_vector(7 downto 0)", False,
     pkg("constant c : bit_vector(7 downto 0) := x\"00\";\nconstant d : bit := c(8);")),
    ("C(7) of bit_vector(7 downto 0)", True,
     pkg("constant c : bit_vector(7 downto 0) := x\"00\";\nconstant d : bit := c(7);")),
    ("E'SUCC(BLUE)", False, pkg("constant c : hue := hue'succ(blue);")),
    ("E'PRED(RED)", False, pkg("constant c : hue := hue'pred(red);")),
    ("E'SUCC(GREEN)", True, pkg("constant c : hue := hue'succ(green);")),
    # S'SUCC(GREEN) for a subtype S whose high bound is GREEN is left out:
    # our rule compares the parameter with the base type's bound only.
    ("E'POS('1') of another base type", False, pkg("constant c : integer := hue'pos('1');")),
    # Associations.
    ("entity E port map (I => S1, O => S2)", True,
     arch("signal s1, s2 : bit;", "u : entity work.e port map (i => s1, o => s2);")),
    ("entity E port map (O => S2)", True, arch("signal s2 : bit;", "u : entity work.e port map (o => s2);")),
    ("entity E port map (I => S1, I => S2, O => S2)", False,
     arch("signal s1, s2 : bit;", "u : entity work.e port map (i => s1, i => s2, o => s2);")),
    ("procedure call leaving an out parameter", False,
     arch("procedure q (a : in bit; b : out bit) is begin b := a; end;",
          "process variable v : bit; begin q(a => '1'); wait; end process;")),
    ("procedure call with every parameter", True,
     arch("procedure q (a : in bit; b : out bit) is begin b := a; end;",
          "process variable v : bit; begin q(a => '1', b => v); wait; end process;")),
    ("an out formal associated with a constant", False,
     arch("procedure q (b : out bit) is begin b := '0'; end;\nconstant k : bit := '0';",
          "process begin q(b => k); wait; end process;")),
    ("an in formal associated with an expression", True,
     arch("procedure q (a : in bit) is begin end;\nsignal x : bit;",
          "process begin q(a => not x); wait; end process;")),
    ("a signal formal associated with a variable", False,
     arch("procedure q (signal a : in bit) is begin end;",
          "process variable v : bit; begin q(a => v); wait; end process;")),
    ("a function call with an aggregate one element too many", False,
     arch("function f (a : word) return integer is begin return 0; end;\nconstant k : integer := f(('a', 'b', 'c', 'd', 'e'));")),
    ("an instance of a component leaving its out port open", True,
     arch("component e port (i : in bit := '0'; o : out bit); end component;", "u : e;")),
    # Deferred constants, parameters and times.
    ("deferred constant completed in the body", True,
     pkg("constant k : integer;", "constant k : integer := 3;")),
    ("deferred constant never completed", False, pkg("constant k : integer;", "")),
    ("deferred constant completed with another subtype", False,
     pkg("constant k : integer;", "constant k : natural := 3;")),
    ("deferred constant used in the package", False,
     pkg("constant k : integer;\nconstant d : integer := k + 1;", "constant k : integer := 3;")),
    ("procedure with a buffer parameter", False, pkg("procedure q (signal b : buffer bit);")),
    ("attribute of type boolean given the value 3", False,
     arch("attribute flag : boolean;\nsignal x : bit;\nattribute flag of x : signal is 3;")),
    # A negative wait time is left out: ghdl reports it only when run.
    ("after-times 1 ns, 2 ns", True, arch("signal x : bit;", "process begin x <= '1' after 1 ns, '0' after 2 ns; wait; end process;")),
    ("after-times 2 ns, 2 ns", False, arch("signal x : bit;", "process begin x <= '1' after 2 ns, '0' after 2 ns; wait; end process;")),
]


def main():
    return agree_with_ghdl([(what, legal, "93", text) for what, legal, text in CASES],
                           ["-Werror=runtime-error"])


if __name__ == "__main__":
    sys.exit(main())
