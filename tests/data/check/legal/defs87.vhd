-- A package with a body, an entity and an architecture on the IEEE packages
-- in VHDL-87: guarded block, selected and conditional assignments, loops.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package defs87 is
  type colour is (red, green, blue);
  subtype byte is std_logic_vector(7 downto 0);
  type table is array (colour) of integer;
  constant weights : table := (red => 1, green => 2, blue => 3);
  function parity (v : byte) return std_logic;
end defs87;

package body defs87 is
  function parity (v : byte) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in v'range loop
      p := p xor v(i);
    end loop;
    return p;
  end parity;
end defs87;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.defs87.all;

entity unit87 is
  port (clk : in std_logic; a : in byte; c : in colour; y : out std_logic;
        z : out integer);
end unit87;

architecture beh of unit87 is
  signal acc : unsigned(7 downto 0);
  signal t : std_logic;
begin
  t <= parity(a);
  y <= t when c = red else not t;
  with c select
    z <= weights(red) when red,
         weights(green) when green,
         0 when blue;

  assert a'length = 8 report "width" severity error;

  b1 : block (clk = '1')
    signal g : std_logic;
  begin
    g <= guarded t;
  end block b1;

  main : process
    variable i : integer;
  begin
    wait until clk'event and clk = '1';
    acc <= acc + unsigned(a);
    i := weights(c) * 2 - 1;
    if i > 3 then
      i := i / 2;
    elsif i < 0 then
      i := abs i;
    else
      i := i mod 3;
    end if;
    case c is
      when red | green => i := i rem 2;
      when blue => null;
    end case;
    loop
      exit;
    end loop;
  end process main;
end beh;
