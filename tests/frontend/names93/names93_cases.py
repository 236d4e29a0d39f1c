"""VHDL-93 extended identifiers and aliases: legal texts that levels 1 to 4
analyse and regenerate, with the reports level 0 keeps for them, and texts
that stay refused with their exact reports."""

# name -> (text, level-0 syntax errors as (line, message after "syntatic error: "))
FORMS = {
    "extended_identifiers": ("""\
package pk is
  type \\state.t\\ is (\\s.0\\, \\S.0\\, idle);
  subtype \\nib[3:0]\\ is bit_vector(3 downto 0);
  type \\rec#\\ is record
    \\f 1\\ : bit;
    \\F 1\\ : integer;
  end record;
  constant \\k=1\\ : integer := 1;
  function \\f.g\\ (\\x y\\ : integer) return integer;
  procedure \\p:q\\ (signal \\o.1\\ : out bit);
end pk;
package body pk is
  function \\f.g\\ (\\x y\\ : integer) return integer is
  begin
    return \\x y\\ + \\k=1\\;
  end \\f.g\\;
  procedure \\p:q\\ (signal \\o.1\\ : out bit) is
  begin
    \\o.1\\ <= '1';
  end \\p:q\\;
end pk;
use work.pk.all;
entity top is
  port (\\in\\ : in bit; \\out[0]\\ : out bit; \\a\\\\b\\ : out integer;
        \\A.b\\, \\a.B\\ : in bit; \\#x\\ : out bit);
end top;
architecture rtl of top is
  signal \\st 1\\ : \\state.t\\ := \\s.0\\;
  signal \\r.1\\ : \\rec#\\;
  signal \\n\\ : \\nib[3:0]\\;
begin
  \\p 1\\: process (\\in\\)
    variable \\v.1\\ : integer;
  begin
    \\v.1\\ := \\f.g\\(\\x y\\ => 2);
    \\a\\\\b\\ <= \\v.1\\ + work.pk.\\k=1\\;
    \\r.1\\.\\f 1\\ <= \\in\\;
    \\r.1\\.\\F 1\\ <= \\v.1\\;
    if \\st 1\\ = \\S.0\\ then
      \\st 1\\ <= \\s.0\\;
    end if;
  end process \\p 1\\;
  \\call 1\\: \\p:q\\(\\out[0]\\);
  \\#x\\ <= \\A.b\\ and not \\a.B\\;
  \\blk.1\\: block
  begin
  end block \\blk.1\\;
end rtl;
""", None),
    "extended_instance_labels_and_ports": ("""\
entity cell is
  port (\\d.in\\ : in bit; \\q:out\\ : out bit);
end cell;
architecture rtl of cell is
begin
  \\q:out\\ <= \\d.in\\;
end rtl;
entity chain is
  port (\\x[0]\\ : in bit; \\y[0]\\ : out bit);
end chain;
architecture rtl of chain is
  component cell
    port (\\d.in\\ : in bit; \\q:out\\ : out bit);
  end component;
  signal \\mid wire\\ : bit;
begin
  \\u/0\\: cell port map (\\d.in\\ => \\x[0]\\, \\q:out\\ => \\mid wire\\);
  \\u/1\\: cell port map (\\mid wire\\, \\y[0]\\);
end rtl;
""", [(2, "illegal character `\\'."), (2, "parse error before `.'.")]),
    "alias_of_type_and_literal": ("""\
package pt is
  alias int is integer;
  subtype small is int range 0 to 7;
  type color is (red, green, blue);
  alias r is red [return color];
  constant k : int := int'(3) + int(2.0);
  constant h : color := r;
end pt;
use work.pt.all;
entity et is
  port (a : in small; c : out color);
end et;
architecture rtl of et is
  signal v : int;
begin
  v <= a + k;
  c <= green when v > 3 else r;
end rtl;
""", [(5, "parse error before `]'.")]),
    "alias_of_subprograms": ("""\
package pa is
  function f (x : integer) return integer;
  function f (x : bit) return bit;
  procedure pr;
  procedure pr (x : integer);
  function c return integer;
  alias g is f [integer return integer];
  alias gb is f [bit return bit];
  alias p0 is pr [];
  alias p1 is pr [integer];
  alias c0 is c [return integer];
end pa;
package body pa is
  function f (x : integer) return integer is begin return x + 1; end f;
  function f (x : bit) return bit is begin return not x; end f;
  procedure pr is begin end pr;
  procedure pr (x : integer) is begin end pr;
  function c return integer is begin return 3; end c;
end pa;
use work.pa.all;
entity ea is
  port (b : in bit; y : out bit; n : out integer);
end ea;
architecture rtl of ea is
begin
  process (b)
    variable v : integer;
  begin
    v := g(2) + c0;
    p0;
    p1(v);
    y <= gb(b);
    n <= work.pa.g(v);
  end process;
end rtl;
""", [
        (7, "parse error before `return'."), (8, "parse error before `return'."),
        (9, "parse error before `]'."), (10, "parse error before `]'."),
        (11, "parse error before `]'."),
    ]),
    "alias_of_objects_without_subtype": ("""\
entity eo is
  port (foo : in bit_vector(7 downto 0); y : out bit; z : out bit_vector(3 downto 0));
end eo;
architecture rtl of eo is
  signal s : bit_vector(7 downto 0);
  alias b7 is foo(7);
  alias t7 is s(7);
  alias lo is s(3 downto 0);
  alias whole is s;
begin
  process (b7, t7)
  begin
    t7 <= b7;
    lo <= "0101";
    y <= t7 xor whole(0);
  end process;
  process
  begin
    wait on b7, lo;
    z <= lo;
  end process;
  s(6 downto 0) <= foo(6 downto 0);
end rtl;
""", []),
}

# name -> declarations whose names the dump must show as written
DUMPED = {
    "extended_identifiers": [
        "\\state.t\\", "\\s.0\\", "\\S.0\\", "\\nib[3:0]\\", "\\rec#\\", "\\f 1\\", "\\F 1\\",
        "\\k=1\\", "\\f.g\\", "\\x y\\", "\\p:q\\", "\\o.1\\", "\\in\\", "\\out[0]\\",
        "\\a\\\\b\\", "\\A.b\\", "\\a.B\\", "\\#x\\", "\\st 1\\", "\\r.1\\", "n", "\\p 1\\",
        "\\v.1\\", "\\call 1\\", "\\blk.1\\",
    ],
    "extended_instance_labels_and_ports": [
        "\\d.in\\", "\\q:out\\", "\\x[0]\\", "\\y[0]\\", "\\mid wire\\", "\\u/0\\", "\\u/1\\",
    ],
    "alias_of_objects_without_subtype": ["b7", "t7", "lo", "whole"],
}

# name -> (text, level, reports as (line, message after "... error: ")):
# refused here, and by GHDL as well.
REFUSED = {
    "extended_identifiers_keep_their_case": ("""\
entity e is
  port (\\a.b\\ : in bit; y : out bit);
end e;
architecture rtl of e is
begin
  y <= \\A.B\\;
end rtl;
""", 1, [(6, "Use symbol `\\A.B\\' without declaration.")]),
    "extended_identifier_declared_twice": ("""\
package p is
  constant \\c.1\\ : integer := 1;
  constant \\c.1\\ : integer := 2;
end p;
""", 1, [(3, "Illegal redeclaration of symbol `\\c.1\\'.")]),
    "alias_signature_of_no_subprogram": ("""\
package p is
  function f (x : integer) return integer;
  alias g is f [bit return integer];
end p;
""", 1, [(3, "No subprogram or enumeration literal `f' has the profile of the signature.")]),
    "alias_signature_on_an_object": ("""\
entity e is
  port (a : in bit);
end e;
architecture rtl of e is
  alias b is a [bit];
begin
end rtl;
""", 1, [(5, "No subprogram or enumeration literal `a' has the profile of the signature.")]),
}

# name -> (text, exact lines of mordane -s 1's messages): refusals that the
# reporter files as relation errors, which the table above does not read.
REFUSED_RELATION = {
    "alias_of_a_label": ("""\
entity e is
end e;
architecture rtl of e is
begin
  lbl: process
    alias l is lbl;
  begin
    wait;
  end process;
end rtl;
""", ["alias_of_a_label.vhd(6): relation error: Illegal as an aliased name.",
      "File: alias_of_a_label.vhd, Errors: 1"]),
}

# The same shape as REFUSED, for legal VHDL-93 that is refused all the same:
# at level 0 (VHDL-87 has no alias without a subtype indication), or as a
# unit's name, which names its unit file while an extended identifier may
# hold any graphic character (the rest of the file is abandoned with it).
REFUSED_BUT_LEGAL_93 = {
    "alias_without_subtype_at_level0": ("""\
entity e is
  port (a : in bit_vector(1 downto 0); y : out bit);
end e;
architecture rtl of e is
  alias a1 is a(1);
begin
  y <= a1;
end rtl;
""", 0, [(7, "Name `a1' is not of the requried type."),
         (7, "Null waveform element cannot appear in a waveform of a concurrent signal "
             "assignment statement, and in a signal assignment statement whose target is not a "
             "guarded target.")]),
    "extended_identifier_as_entity_name": ("""\
entity \\a/b\\ is
end \\a/b\\;
entity ok is
end ok;
""", 1, [(1, "The extended identifier `\\a/b\\' cannot name a design unit.")]),
    "extended_identifier_as_architecture_name": ("""\
entity e is
end e;
architecture \\rtl.1\\ of e is
begin
end \\rtl.1\\;
""", 1, [(3, "The extended identifier `\\rtl.1\\' cannot name a design unit.")]),
    "extended_identifier_as_package_name": ("""\
package \\p q\\ is
  constant c : integer := 1;
end \\p q\\;
""", 1, [(1, "The extended identifier `\\p q\\' cannot name a design unit.")]),
}

# name -> (text, reports after "warning: " that corvane -s gives): translated,
# the netlist is read by Icarus Verilog; an extended identifier becomes an
# escaped Verilog identifier.
NETLISTS = {
    "extended_identifiers_in_a_netlist": ("""\
entity leaf is
  port (\\d.in\\ : in bit; \\q:out\\ : out bit);
end leaf;
architecture rtl of leaf is
begin
  \\q:out\\ <= \\d.in\\;
end rtl;
entity chain is
  port (\\x[0]\\ : in bit; \\y\\\\0\\ : out bit);
end chain;
architecture rtl of chain is
  component leaf
    port (\\d.in\\ : in bit; \\q:out\\ : out bit);
  end component;
  signal \\mid.wire\\ : bit;
begin
  \\u/0\\: leaf port map (\\d.in\\ => \\x[0]\\, \\q:out\\ => \\mid.wire\\);
  \\u/1\\: leaf port map (\\mid.wire\\, \\y\\\\0\\);
end rtl;
""", []),
}
