-- VHDL-93 forms at level 0. Forms built from VHDL-87 tokens are refused by
-- their rule with a syntax error at the current token (direct
-- instantiation, the entity classes UNITS and FILE, signatures); forms that
-- need VHDL-93 reserved words fail because those words are identifiers
-- here (POSTPONED, XNOR, GROUP, PURE, SHARED, REJECT).
package p is
  type volume is range 0 to 1000 units ml; l = 1000 ml; end units;
  function f (x : integer) return integer;
  attribute remark : integer;
  attribute remark of ml : units is 1;
  constant k1 : integer := 1;
  attribute remark of others : file is 2;
  constant k2 : integer := 2;
  alias g is f [integer return integer];
  constant k3 : integer := 3;
  pure function h return integer;
  constant k4 : integer := 4;
  shared variable v : integer;
  constant k5 : integer := 5;
  group pair is (signal, signal);
  constant k6 : integer := 6;
end p;

entity leaf is
  port (a : in bit; y : out bit);
end leaf;

architecture rtl of leaf is
  signal s, t : bit;
begin
  u1 : entity work.leaf port map (a => s, y => open);
  t <= s;
  s <= a;
  u2 : component leaf port map (s, open);
  t <= s;
  s <= a;
  u3 : configuration work.cfg;
  t <= s;
  s <= a;
  u4 : entity work.leaf(rtl);
  t <= s;
  s <= a;
  postponed assert s = t;
  s <= a xnor t;
  t <= reject 1 ns inertial s;
  y <= s;
end rtl;
