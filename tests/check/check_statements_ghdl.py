#!/usr/bin/env python3
"""Checks the legality behind the expression, statement and driver-coverage
check tables with an independent VHDL tool (GHDL): each case is the VHDL text
a table row stands for, with the verdict of the check (no report: legal; a
report: illegal). GHDL must analyse the legal ones and refuse the illegal
ones. Exits 77 (skipped) when ghdl is not installed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from ghdl_cases import agree_with_ghdl  # noqa: E402

ENTITY = "entity e is port (pin : in bit; pout : out bit); end;\n"
RESOLVED = ("type word is array (0 to 7) of bit;\n"
            "type words is array (natural range <>) of word;\n"
            "function rb (v : words) return word;\n"
            "subtype rword is rb word;\n")
RESOLVED_BODY = "function rb (v : words) return word is begin return \"00000000\"; end;\n"


def arch(decls, stmts=""):
    return ENTITY + f"architecture a of e is\n{decls}\nbegin\n{stmts}\nend;\n"


def resolved(stmts):
    """A package with a resolved bit_vector subtype and an architecture
    whose statements use signal s of it."""
    return (f"package r is\n{RESOLVED}end;\npackage body r is\n{RESOLVED_BODY}end;\n"
            "use work.r.all;\n" + arch("signal s : rword;", stmts))


def process(body, decls=""):
    return arch("signal s : bit;", f"process\n{decls}\nbegin\n{body}\nwait;\nend process;")


# (what, legal, level, text).
CASES = [
    # Operators.
    ("xnor in VHDL-93", True, "93", arch("signal t : bit;", "t <= pin xnor pin;")),
    ("xnor in VHDL-87", False, "87", arch("signal t : bit;", "t <= pin xnor pin;")),
    ("and in VHDL-87", True, "87", arch("signal t : bit;", "t <= pin and pin;")),
    ("reading an out port", False, "93", arch("signal t : bit;", "t <= pin and pout;")),
    ("real ** -2", True, "93", arch("constant c : real := 2.0 ** (-2);")),
    ("logical operator on equal lengths", True, "93",
     arch("constant a4 : bit_vector(3 downto 0) := \"0000\";\nconstant b4 : bit_vector(7 downto 4) := \"1111\";\n"
          "constant c4 : bit_vector(3 downto 0) := a4 and b4;")),
    # Literals, qualification, conversion, allocators.
    ("qualified of another base type", False, "93", arch("constant c : bit := bit'(1);")),
    ("conversion of a real to integer", True, "93", arch("constant c : integer := integer(2.5);")),
    ("conversion of an integer to bit", False, "93", arch("constant c : bit := bit(1);")),
    # Sequential statements.
    ("wait in a process with a sensitivity list", False, "93",
     arch("signal s : bit;", "process (s) begin wait; end process;")),
    ("wait in a process without one", True, "93", process("wait for 5 ns;")),
    ("next outside a loop", False, "93", process("next;")),
    ("next and exit inside a loop", True, "93", process("for i in 0 to 3 loop next; exit; end loop;")),
    ("assertion of an integer", False, "93", process("assert 1;")),
    ("assertion of a boolean", True, "93", process("assert true;")),
    ("variable takes a bit", False, "93", process("v := '1';", "variable v : integer;")),
    ("variable takes an integer", True, "93", process("v := 3;", "variable v : integer;")),
    ("if on an integer", False, "93", process("if 1 then null; end if;")),
    ("if on a boolean with else", True, "93", process("if true then null; else null; end if;")),
    ("function returns a bit", False, "93",
     arch("function f return integer is begin for i in 0 to 1 loop return '1'; end loop; return 0; end;")),
    ("function returns an integer", True, "93", arch("function f return integer is begin return 1; end;")),
    ("procedure returns a value", False, "93", arch("procedure p is begin return 1; end;")),
    ("rising delays", True, "93", process("s <= '1' after 5 ns, '0' after 10 ns;")),
    # Concurrent statements.
    ("concurrent assertion of an integer", False, "93", arch("", "assert 0;")),
    ("conditional waveform on a bit", False, "93",
     arch("signal t : bit;", "t <= '1' when pin else '0';")),
    ("conditional waveform on a boolean", True, "93",
     arch("signal t : bit;", "t <= '1' when pin = '1' else '0';")),
    ("unaffected in VHDL-93", True, "93",
     arch("signal t : bit;", "t <= '1' when pin = '1' else unaffected;")),
    ("two generate statements labelled g", False, "93",
     arch("", "g : for i in 0 to 1 generate end generate;\ng : for i in 0 to 1 generate end generate;")),
    # Driver coverage of a resolved composite signal.
    ("both halves driven", True, "93",
     resolved("process begin s(0 to 3) <= \"0000\"; s(4 to 7) <= \"0000\"; wait; end process;")),
    ("every index driven by itself", True, "93",
     resolved("process begin " + " ".join(f"s({i}) <= '0';" for i in range(8)) + " wait; end process;")),
    ("a part and a variable index", True, "93",
     resolved("process variable v : integer := 3; begin s(0) <= '0'; s(v) <= '1'; wait; end process;")),
]


def main():
    return agree_with_ghdl(CASES)


if __name__ == "__main__":
    sys.exit(main())
