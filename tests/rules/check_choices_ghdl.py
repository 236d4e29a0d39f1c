#!/usr/bin/env python3
"""Checks the legality behind the expected answers of the case, selected
assignment, subprogram matching, conversion and alternative tables with an
independent VHDL tool (GHDL): each case is the small design that a table row
stands for, with the verdict our rule gives (holds: legal; broken: illegal).
Rows whose verdict is a quirk of the rule itself (not of the language) are
not listed. Exits 77 (skipped) when ghdl is not installed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from ghdl_cases import agree_with_ghdl  # noqa: E402

TYPES = """
  type color is (red, green, blue, white);
  subtype rg is color range red to green;
  subtype s03 is integer range 0 to 3;
  subtype s30 is integer range 3 downto 0;
  type abcd is (a, b, c, d);
  subtype bc is abcd range b to c;
  constant c_red : color := red;
  constant c_two : integer := 2;
  constant c_b : abcd := b;
"""


def design(decls, stmts):
    return (f"package t is\n{TYPES}\nend;\n"
            "use work.t.all;\nentity e is end;\n"
            f"architecture x of e is\n{decls}\nbegin\n{stmts}\nend;\n")


def case(var_type, alternatives):
    """A process with a variable of the type and a case statement over it."""
    whens = "\n".join(f"      when {choice} => null;" for choice in alternatives)
    return design("", f"  process\n    variable v : {var_type};\n  begin\n"
                      f"    case v is\n{whens}\n    end case;\n    wait;\n  end process;")


def selected(sel_type, alternatives):
    """A selected signal assignment over a signal of the type."""
    whens = ",\n".join(f"    '0' when {choice}" for choice in alternatives)
    return design(f"  signal sel : {sel_type};\n  signal y : bit;",
                  f"  with sel select y <=\n{whens};")


def package(decls, body=None):
    text = f"package p is\n{decls}\nend;\n"
    if body is not None:
        text += f"package body p is\n{body}\nend;\n"
    return text


CASES = [
    # Case statements over enumeration, integer and character-array selectors.
    ("every literal once", True, case("color", ["red", "green | blue", "white"])),
    ("one literal missing", False, case("color", ["red", "green", "blue"])),
    ("missing literal covered by others", True, case("color", ["red", "green", "others"])),
    ("a literal twice", False, case("color", ["red", "red", "green | blue | white"])),
    ("literal inside a range", False, case("color", ["red to blue", "green", "white"])),
    ("ranges sharing a bound", False, case("color", ["red to green", "green to white"])),
    ("range and literal", True, case("color", ["red to blue", "white"])),
    ("downto range", True, case("color", ["white downto green", "red"])),
    ("constant names a literal", True, case("color", ["c_red", "green", "blue", "white"])),
    ("constant and its literal", False, case("color", ["c_red", "red", "green | blue | white"])),
    ("subtype: both literals", True, case("rg", ["red", "green"])),
    ("subtype: one literal", False, case("rg", ["red"])),
    ("integer values and a range", True, case("s03", ["0", "1", "2 to 3"])),
    ("integer value missing", False, case("s03", ["0", "1", "2"])),
    ("integer value twice", False, case("s03", ["0 to 3", "3"])),
    ("integer others last", True, case("s03", ["0", "1", "others"])),
    ("integer duplicate with others", False, case("s03", ["1", "1", "others"])),
    ("overlapping integer ranges", False, case("s03", ["0 to 2", "2 to 3"])),
    ("integer constant choice", True, case("s03", ["0", "1", "c_two", "3"])),
    ("integer constant equal to a value", False, case("s03", ["0", "1", "c_two", "2", "others"])),
    ("integer downto range", True, case("s03", ["3 downto 0"])),
    ("whole integer range", True,
     case("integer", ["integer'low to -1", "0 to integer'high"])),
    ("whole integer range without 0", False,
     case("integer", ["integer'low to -1", "1 to integer'high"])),
    ("bit-vector strings", True, case("bit_vector(0 to 1)", ['"00"', '"01"', '"10"', '"11"'])),
    ("bit-vector strings, one missing", False, case("bit_vector(0 to 1)", ['"00"', '"01"', '"10"'])),
    ("bit-vector string twice", False, case("bit_vector(0 to 1)", ['"00"', '"00"', "others"])),
    # Choices of one alternative.
    ("choice of another type", False, case("color", ["'1'", "others"])),
    ("value outside the subtype", False, case("s03", ["1", "7", "others"])),
    ("range outside the subtype", False, case("s03", ["2 to 5", "others"])),
    # Selected signal assignments.
    ("A, B | C, others", True, selected("abcd", ["a", "b | c", "others"])),
    ("A, B, C", False, selected("abcd", ["a", "b", "c"])),
    ("A, B, C, D", True, selected("abcd", ["a", "b", "c", "d"])),
    ("A, A", False, selected("abcd", ["a", "a", "others"])),
    ("A to B, B", False, selected("abcd", ["a to b", "b", "others"])),
    ("D downto B, A", True, selected("abcd", ["d downto b", "a"])),
    ("C downto A, B", False, selected("abcd", ["c downto a", "b", "others"])),
    ("constant B and C, A, D", True, selected("abcd", ["c_b", "c", "a", "d"])),
    ("subtype: B, C", True, selected("bc", ["b", "c"])),
    ("subtype: B only", False, selected("bc", ["b"])),
    ("0, 1, 2 to 3", True, selected("s03", ["0", "1", "2 to 3"])),
    ("0 | 1, 2 to 3", True, selected("s03", ["0 | 1", "2 to 3"])),
    ("0, 1, 2", False, selected("s03", ["0", "1", "2"])),
    ("descending subtype: 0, 1, 2, 3", True, selected("s30", ["0", "1", "2", "3"])),
    ("2 to 2, 0, 1, 3", True, selected("s03", ["2 to 2", "0", "1", "3"])),
    ("0 | 1 | 1, 2 to 3", False, selected("s03", ["0 | 1", "1", "2 to 3"])),
    ("3 downto 2, 0 to 1", True, selected("s03", ["3 downto 2", "0 to 1"])),
    ("strings 01, 01", False, selected("bit_vector(1 downto 0)", ['"01"', '"01"', "others"])),
    ("strings 01, 10", True, selected("bit_vector(1 downto 0)", ['"01"', '"10"', "others"])),
    # Subprogram declarations and bodies.
    ("same procedure twice", False,
     package("procedure pr (x : integer);\nprocedure PR (x : integer);")),
    ("overloaded by parameter type", True,
     package("procedure pr (x : integer);\nprocedure pr (x : bit);",
             "procedure pr (x : integer) is begin end;\nprocedure pr (x : bit) is begin end;")),
    ("functions differing in result type", True,
     package("function f (x : integer) return integer;\nfunction f (x : integer) return bit;",
             "function f (x : integer) return integer is begin return 0; end;\n"
             "function f (x : integer) return bit is begin return '0'; end;")),
    ("same function twice", False,
     package("function f (x : integer) return bit;\nfunction f (x : integer) return bit;")),
    ("body given", True,
     package("function f (x : integer) return bit;",
             "function f (x : integer) return bit is begin return '0'; end;")),
    ("no body anywhere", False, package("function f (x : integer) return bit;", "")),
    ("body of another parameter type", False,
     package("function f (x : integer) return bit;",
             "function f (x : boolean) return bit is begin return '0'; end;")),
    ("two bodies", False,
     package("function f (x : integer) return bit;",
             "function f (x : integer) return bit is begin return '0'; end;\n"
             "function f (x : integer) return bit is begin return '1'; end;")),
    ("body without declaration", True, package("", "procedure q is begin end;")),
    ("nested declaration with its body", True,
     package("procedure outer;",
             "procedure outer is\n  function g return bit;\n"
             "  function g return bit is begin return '0'; end;\nbegin end;")),
    ("nested declaration without body", False,
     package("procedure outer;",
             "procedure outer is\n  function g return bit;\nbegin end;")),
    # Type conversions.
    ("INTEGER(3.7)", True, package("constant k : integer := integer(3.7);")),
    ("REAL(5)", True, package("constant k : real := real(5);")),
    ("COLOR('1')", False,
     package("type color is (red, green);\nconstant k : color := color('1');")),
    ("arrays with integer index types", True,
     package("type bn is array (natural range <>) of bit;\ntype bi is array (integer range <>) of bit;\n"
             "constant x : bn(0 to 1) := \"01\";\nconstant k : bi := bi(x);")),
    ("arrays of other element types", False,
     package("type bn is array (natural range <>) of bit;\ntype bb is array (natural range <>) of boolean;\n"
             "constant x : bn(0 to 1) := \"01\";\nconstant k : bb := bb(x);")),
    ("enumeration and integer index types", False,
     package("type color is (red, green);\ntype bn is array (natural range <>) of bit;\n"
             "type bc is array (color range <>) of bit;\n"
             "constant x : bn(0 to 1) := \"01\";\nconstant k : bc := bc(x);")),
    ("one and two dimensions", False,
     package("type bn is array (natural range <>) of bit;\n"
             "type m is array (natural range <>, natural range <>) of bit;\n"
             "constant x : bn(0 to 1) := \"01\";\nconstant k : m := m(x);")),
    ("record to itself", True,
     package("type r1 is record f : integer; end record;\nconstant x : r1 := (f => 1);\n"
             "constant k : r1 := r1(x);")),
    ("record to another with equal fields", False,
     package("type r1 is record f : integer; end record;\ntype r2 is record f : integer; end record;\n"
             "constant x : r2 := (f => 1);\nconstant k : r1 := r1(x);")),
    ("record to integer", False,
     package("type r1 is record f : integer; end record;\nconstant x : r1 := (f => 1);\n"
             "constant k : integer := integer(x);")),
    # Division by a static zero.
    ("division by a static zero", False, package("constant k : integer := 5 / 0;")),
]


def main():
    return agree_with_ghdl([(what, legal, "93", text) for what, legal, text in CASES],
                           ["-Werror=runtime-error"])


if __name__ == "__main__":
    sys.exit(main())
