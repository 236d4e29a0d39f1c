-- The VHDL-93 forms accepted at the VHDL-93 levels: xnor and the shift
-- operators, pure and impure functions, shared variables, groups, signatures,
-- the new entity classes, direct instantiation, generate declarative parts,
-- postponed statements, reject and unaffected, report statements, labels on
-- sequential statements, file open kinds and aliases of non-objects.
use std.textio.all;
package ninety_three is
  type counter is range 0 to 255;
  type int_file is file of integer;
  type volume is range 0 to 1000
    units
      ml;
      l = 1000 ml;
    end units;
  pure function twice (x : integer) return integer;
  impure function next_id return integer;
  function twice (x : counter) return counter;
  shared variable id_count : integer := 0;
  alias word is bit_vector;
  alias double is twice [integer return integer];
  alias double_counter is twice [counter return counter];
  group pair is (signal, signal);
  group labels is (label <>);
  attribute remark : string;
  attribute remark of twice [integer return integer] : function is "integer";
  attribute remark of ml : units is "unit";
  attribute remark of int_file : type is "file type";
  subtype small is counter range 0 to 9;
  attribute remark of small : subtype is "small";
end ninety_three;

package body ninety_three is
  pure function twice (x : integer) return integer is
  begin
    return 2 * x;
  end twice;
  function twice (x : counter) return counter is
  begin
    return x + x;
  end twice;
  impure function next_id return integer is
  begin
    id_count := id_count + 1;
    return id_count;
  end next_id;
end ninety_three;

entity leaf is
  port (a : in bit; y : out bit);
end leaf;

architecture one of leaf is
begin
  y <= a;
end one;

configuration leaf_cfg of leaf is
  for one
  end for;
end leaf_cfg;

use work.ninety_three.all;
entity top93 is
  port (clk : in bit; d : in bit_vector(0 to 7); q : out bit_vector(0 to 7));
end top93;

architecture rtl of top93 is
  component leaf
    port (a : in bit; y : out bit);
  end component;
  signal s, t, u, w : bit;
  signal v : word(0 to 7);
  group both : pair (s, t);
  group steps : labels (p1, p2);
  attribute remark of both : group is "grouped";
  type color is (red, green);
  attribute remark of red : literal is "first";
  file log : int_file open write_mode is "log.dat";
  procedure trace (value : in integer) is
  begin
    report "value" severity note;
  end trace;
begin
  v <= d sll 1;
  q <= (d srl 2) xor (d sla 1) xor (d sra 1) xor (d rol 3) xor (d ror 3);
  s <= d(0) xnor d(1) xnor d(2);
  t <= reject 1 ns inertial s after 2 ns;
  u <= s when clk = '1' else unaffected;
  guarded_part : block (clk = '1')
  begin
    lbl : postponed w <= guarded reject 1 ns inertial s when d(7) = '1' else t;
  end block;

  with clk select
    q(0) <= reject 1 ns inertial d(0) when '1', unaffected when others;
  postponed with clk select
    q(1) <= transport d(1) when '1', '0' when others;

  p1 : postponed process (clk)
    variable n : integer := 0;
  begin
    l1 : n := twice(n);
    l2 : if n > 10 then
      l3 : report "large" severity warning;
    end if l2;
    l4 : case n is
      when 0 => l5 : null;
      when others => l6 : n := 0;
    end case l4;
    l7 : for i in 0 to 1 loop
      l8 : next l7 when i = n;
      l9 : exit l7;
    end loop l7;
    l10 : assert n >= 0;
    l11 : trace(n);
    l12 : s <= transport clk after 1 ns;
  end process p1;

  p2 : process is
  begin
    report "start";
    wait;
  end process;

  postponed assert s = t report "differ";
  postponed trace(1);

  u1 : entity work.leaf port map (a => s, y => open);
  u2 : entity work.leaf(one) port map (s, open);
  u3 : component leaf port map (a => t, y => open);
  u4 : configuration work.leaf_cfg port map (a => u, y => open);

  g : for i in 0 to 1 generate
    signal local : bit;
  begin
    local <= d(i);
  end generate g;
end rtl;
