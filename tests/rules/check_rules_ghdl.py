#!/usr/bin/env python3
"""Checks the legality behind the rule tests' expected answers with an
independent VHDL tool (GHDL): each case is the small design that a row of
the rule tables stands for, with the verdict our rule gives (a rule that
holds: legal; a broken rule: illegal). GHDL must analyse the legal ones and
refuse the illegal ones (a static bound violation counts as refused). Exits 77 (skipped) when ghdl is not installed."""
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


CASES = [
    # Type rules.
    ("signal of an unconstrained array", False, arch("signal s : bit_vector;")),
    ("signal with its own index constraint", True, arch("signal s : bit_vector(0 to 7);")),
    ("port of an unconstrained array", True,
     "entity e is port (p : in bit_vector); end;\narchitecture a of e is begin end;\n"),
    ("signal of an access type", False, arch("type ptr is access integer;\nsignal s : ptr;")),
    ("variable of an access type", True,
     arch("type ptr is access integer;", "process\n variable v : ptr;\nbegin wait; end process;")),
    ("file of a two-dimensional array", False,
     pkg("type m is array (1 to 2, 1 to 2) of bit;\ntype f is file of m;")),
    ("file of a one-dimensional array", True, pkg("type f is file of bit_vector;")),
    ("case over a record", False,
     arch("type r is record a : bit; end record;\nsignal x : r;",
          "process (x) begin case x is when others => null; end case; end process;")),
    ("resolution function with two parameters", False,
     pkg("function res (a, b : bit_vector) return bit;\nsubtype rb is res bit;")),
    ("resolution function over an unconstrained subtype", False,
     pkg("subtype ob is bit_vector;\nfunction res (a : ob) return bit;\nsubtype rb is res bit;")),
    # Flow and modes.
    ("wait in a process with a sensitivity list", False,
     arch("", "process (pin) begin wait for 1 ns; end process;")),
    ("wait in a process without one", True, arch("", "process begin wait for 1 ns; end process;")),
    ("next outside a loop", False, arch("", "process begin next; wait; end process;")),
    ("deferred constant in a package, full in its body", True,
     pkg("constant k : integer;", "constant k : integer := 1;")),
    ("incomplete type never completed", False, arch("type cell;")),
    ("incomplete type completed", True,
     pkg("type cell;\ntype ptr is access cell;\ntype cell is record v : integer; end record;")),
    ("reading an out port", False, arch("signal s : bit;", "s <= pout;")),
    # Names and uniqueness.
    ("two signals of one name", False, arch("signal s : bit;\nsignal s : bit;")),
    ("two functions of one name", True,
     pkg("function f (x : integer) return integer;\nfunction f (x : bit) return integer;")),
    ("signal named like a port of the entity", False, arch("signal pin : bit;")),
    ("one literal in two enumeration types", True, pkg("type a is ('X', 'Y');\ntype b is ('X');")),
    ("slice of a two-dimensional array", False,
     arch("type m is array (1 to 2, 1 to 2) of bit;\nsignal x : m;\nsignal y : bit;",
          "y <= x(1 to 2)(1);")),
    ("function designated by \"+\"", True, pkg('function "+" (a, b : bit) return bit;')),
    ("function designated by \"foo\"", False, pkg('function "foo" (a, b : bit) return bit;')),
    ("alias of a literal", False, pkg("alias k : integer is 5;")),
    # Ranges, values, indexes.
    ("index 8 of 0 to 7", False,
     arch("signal x : bit_vector(0 to 7);\nsignal y : bit;", "y <= x(8);")),
    ("natural with -1", False, pkg("constant k : natural := -1;")),
    # Targets, attributes, specifications.
    ("signal assignment to an in port", False, arch("", "pin <= '1';")),
    ("named aggregate of two signals as a target", True,
     arch("signal s, t : bit;\nsignal v : bit_vector(0 to 1);", "(0 => s, 1 => t) <= v;")),
    ("'IMAGE without a parameter", False,
     arch("constant k : integer := integer'image;")),
    ("attribute specification of a later signal", False,
     arch("attribute att : integer;\nattribute att of s : signal is 1;\nsignal s : bit;")),
    ("two attribute specifications for one signal", False,
     arch("signal s : bit;\nattribute att : integer;\n"
          "attribute att of s : signal is 1;\nattribute att of s : signal is 2;")),
    # Signal targets and slices.
    ("slice -1 to 2 of -5 to 5", True,
     arch("type iv is array (integer range <>) of bit;\nsignal x : iv(-5 to 5);\nsignal y : iv(-1 to 2);",
          "y <= x(-1 to 2);")),
    ("a variable of an integer type with .all", False,
     arch("", "process\n variable n : integer;\n variable m : integer;\n"
              "begin m := n.all; wait; end process;")),
    ("assigning a bit to an integer element", False,
     arch("type ints is array (0 to 7) of integer;",
          "process\n variable v : ints;\nbegin v(3) := '1'; wait; end process;")),
]


def main():
    return agree_with_ghdl([(what, legal, "93", text) for what, legal, text in CASES],
                           ["-Werror=runtime-error"])


if __name__ == "__main__":
    sys.exit(main())
