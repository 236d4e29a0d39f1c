-- level: 93
-- Operators chosen by the types their left operand may have: an overloaded
-- enumeration literal, a function overloaded on its result, a field, an
-- attribute and a call as left operands, first formals of subtypes, and
-- operators made visible by a use clause beside the region's own.
package lop_types is
  type colour is (red, amber, green);
  type lamp is (dark, amber, lit);
  subtype small is integer range 0 to 15;
  type pair is record
    c : colour;
    n : small;
  end record;
  function "+" (a : colour; b : integer) return colour;
  function "+" (a : lamp; b : integer) return lamp;
  function "*" (a : small; b : colour) return integer;
  function pick (n : integer) return colour;
  function pick (n : integer) return lamp;
end lop_types;

package body lop_types is
  function "+" (a : colour; b : integer) return colour is
  begin
    return colour'val((colour'pos(a) + b) mod 3);
  end "+";
  function "+" (a : lamp; b : integer) return lamp is
  begin
    return lamp'val((lamp'pos(a) + b) mod 3);
  end "+";
  function "*" (a : small; b : colour) return integer is
  begin
    return a * colour'pos(b);
  end "*";
  function pick (n : integer) return colour is
  begin
    return colour'val(n mod 3);
  end pick;
  function pick (n : integer) return lamp is
  begin
    return lamp'val(n mod 3);
  end pick;
end lop_types;

use work.lop_types.all;
entity lop is
  port (p : in pair; k : in small; c : out colour; l : out lamp; n : out integer);
end lop;

architecture rtl of lop is
  function "-" (a : lamp; b : integer) return lamp is
  begin
    return lamp'val((lamp'pos(a) + 3 - b) mod 3);
  end "-";
  function "-" (a : colour; b : integer) return colour is
  begin
    return colour'val((colour'pos(a) + 3 - b) mod 3);
  end "-";
  signal s : colour;
  signal t : lamp;
begin
  c <= amber + 1;
  l <= amber + 2;
  s <= p.c + k;
  t <= pick(k) - 1;
  c <= pick(2) - k;
  n <= k * p.c + k * amber;
  n <= colour'pos(p.c) * 2 + p.n;
  process (s, t, k)
    variable v : small;
  begin
    v := k;
    if s = amber and t /= amber and v * green > 3 then
      l <= t + 1;
    end if;
  end process;
end rtl;
