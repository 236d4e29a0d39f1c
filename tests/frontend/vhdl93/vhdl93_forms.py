"""The VHDL-93 forms that levels 1 to 4 accept and level 0 refuses: one short
legal text per form, and the parser's syntax errors that each keeps at level 0
(a closing keyword after END of a design unit abandons the rest of the file,
as it always did)."""

# name -> (text, level-0 reports as (line, message after "syntatic error: "))
FORMS = {
    "end_entity": ("""\
entity e1 is
  port (a : in bit);
end entity;
entity e2 is
end entity e2;
entity e3 is
  port (a : in bit);
begin
  assert a = '0' or a = '1';
end entity e3;
""", [(3, "parse error before `entity'."), (10, "parse error before `entity'.")]),
    "end_architecture": ("""\
entity e is
  port (a : in bit; y : out bit);
end e;
architecture rtl of e is
begin
  y <= a;
end architecture;
architecture alt of e is
begin
  y <= not a;
end architecture alt;
""", [(7, "parse error before `architecture'.")]),
    "end_package": ("""\
package p1 is
  constant c : integer := 1;
end package;
package p2 is
  constant c : integer := 2;
end package p2;
""", [(3, "parse error before `package'.")]),
    "end_package_body": ("""\
package p is
  function f (x : integer) return integer;
end p;
package body p is
  function f (x : integer) return integer is
  begin
    return x + 1;
  end f;
end package body p;
package q is
  constant k : integer;
end q;
package body q is
  constant k : integer := 3;
end package body;
""", [(9, "parse error before `package'.")]),
    "end_configuration": ("""\
entity e is
end e;
architecture rtl of e is
begin
end rtl;
configuration c1 of e is
  for rtl
  end for;
end configuration;
configuration c2 of e is
  for rtl
  end for;
end configuration c2;
""", [(9, "parse error before `configuration'.")]),
    "end_function": ("""\
package p is
  type pair is record a, b : integer; end record;
  function twice (x : integer) return integer;
  function "+" (l, r : pair) return pair;
  function zero return integer;
end p;
package body p is
  function twice (x : integer) return integer is
  begin
    return 2 * x;
  end function twice;
  function "+" (l, r : pair) return pair is
  begin
    return (l.a + r.a, l.b + r.b);
  end function "+";
  function zero return integer is
  begin
    return 0;
  end function;
end p;
""", [(11, "parse error before `function'."), (21, "parse error before `'.")]),
    "end_procedure": ("""\
package p is
  procedure swap (variable a, b : inout integer);
  procedure nothing;
end p;
package body p is
  procedure swap (variable a, b : inout integer) is
    variable t : integer;
  begin
    t := a;
    a := b;
    b := t;
  end procedure swap;
  procedure nothing is
  begin
  end procedure;
end p;
""", [(12, "parse error before `procedure'."), (17, "parse error before `'.")]),
    "component_is": ("""\
package p is
  component c1 is
    port (a : in bit; y : out bit);
  end component;
  component c2 is
    generic (n : integer := 1);
    port (a : in bit);
  end component c2;
  component c3
    port (a : in bit);
  end component c3;
  component c4 is
  end component c4;
end p;
""", [(2, "parse error before `is'."), (5, "parse error before `is'."),
      (11, "parse error before `c3'."), (12, "parse error before `is'.")]),
    "end_record": ("""\
package p is
  type point is record
    x, y : integer;
  end record point;
  constant origin : point := (0, 0);
end p;
""", [(4, "parse error before `point'.")]),
    "end_units": ("""\
package p is
  type distance is range 0 to 1000000
    units
      um;
      mm = 1000 um;
    end units distance;
  constant step : distance := 5 mm;
end p;
""", [(6, "parse error before `distance'.")]),
    "file_parameter": ("""\
use std.textio.all;
package p is
  procedure put (file f : text; s : in string);
  impure function ready (file f : text) return boolean;
end p;
package body p is
  procedure put (file f : text; s : in string) is
    variable l : line;
  begin
    write(l, s);
    writeline(f, l);
  end put;
  impure function ready (file f : text) return boolean is
  begin
    return not endfile(f);
  end ready;
end p;
""", [(3, "parse error before `file'."), (7, "parse error before `file'."),
      (13, "parse error before `impure'.")]),
    "foreign": ("""\
package p is
  procedure host_call;
  attribute foreign of host_call : procedure is "VHPIDIRECT host_call";
end p;
package body p is
  procedure host_call is
  begin
  end host_call;
end p;
""", None),
}

# name -> (text, level, reports as (line, "syntatic error: " or "semantic
# error: " text)): texts that must be refused.
REFUSED = {
    "end_names_differ": ("""\
entity e is
end entity f;
architecture rtl of e is
begin
end architecture rtl2;
package p is
  type point is record
    x : integer;
  end record place;
  type distance is range 0 to 1000
    units
      um;
    end units length;
  component c is
  end component d;
  procedure q;
end package r;
package body p is
  procedure q is
  begin
  end procedure s;
end package body t;
""", 1, [
        (2, "The name `f' appeared at the end of entity declaration should repeat the entity name."),
        (5, "The name `rtl2' appeared at the end of architecture bodyshould repeat the "
            "architecture name."),
        (9, "The name `place' appeared at the end of record type definition should repeat "
            "the type name."),
        (13, "The name `length' appeared at the end of physical type definition should "
             "repeat the type name."),
        (15, "The name `d' appeared at the end of component declaration should repeat the "
             "component name."),
        (17, "The name `r' appeared at the end of package declaration should repeat the "
             "package name."),
        (21, "The name `s' appeared at the end of subprogram body should repeat the "
             "subprogram name."),
        (22, "The name `t' appeared at the end of package body should appear the package name."),
    ]),
    "end_keyword_of_other_subprogram": ("""\
package p is
  function f return integer;
  procedure q;
end p;
package body p is
  function f return integer is
  begin
    return 1;
  end procedure f;
  procedure q is
  begin
  end function;
end p;
""", 1, [
        (9, "The keyword `procedure' appeared at the end of subprogram body should repeat the "
            "subprogram kind."),
        (12, "The keyword `function' appeared at the end of subprogram body should repeat the "
             "subprogram kind."),
    ]),
    "file_parameter_with_class": ("""\
use std.textio.all;
package p is
  procedure put (variable file f : text);
  constant k : integer := 1;
end p;
""", 1, [(3, "parse error before `file'.")]),
    "stray_characters": ('''\
package p is
  constant k# : integer := 16#FF#;
  constant s : string := "say ""hi""";
  constant b : bit_vector := X"F0";
  constant e : string := "";
  constant q : string := """;
  constant m : integer := 3$;
  constant \\id\\ : integer := 2;
  constant r : integer := 1; \\
  constant c : character := '#';
  constant d : integer := 2#1010#; -- a # in a comment
  constant u : integer := 4 ~ 5;
end p;
''', 1, [
        (2, "illegal character `#'."),
        (6, "illegal character `\"'."),
        (7, "illegal character `$'."),
        (9, "illegal character `\\'."),
        (12, "illegal character `~'."),
        (12, "parse error before `5'."),
    ]),
}

# name -> (text, reports): texts refused at level 0 only by their stray
# characters.
LEVEL0_STRAY = {
    "extended_identifier_at_level0": ("""\
package p is
  constant \\id\\ : integer := 2;
end p;
""", [(2, "illegal character `\\'."), (2, "illegal character `\\'.")]),
}

# The statement forms, in a module of their own.
from vhdl93_statements import FORMS as STATEMENT_FORMS, REFUSED as STATEMENT_REFUSED  # noqa: E402

FORMS.update(STATEMENT_FORMS)
REFUSED.update(STATEMENT_REFUSED)
