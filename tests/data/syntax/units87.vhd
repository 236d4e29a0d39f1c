-- Design units of VHDL-87: entities with headers, declarative and statement
-- parts, architectures, packages, package bodies and configurations with
-- block and component configurations and binding indications.
library ieee;
use ieee.std_logic_1164.all;

package defs is
  constant width : integer := 8;
  subtype word is bit_vector(width - 1 downto 0);
  function parity (w : word) return bit;
  component inverter
    generic (delay : time := 1 ns);
    port (a : in bit; y : out bit);
  end component;
  component buf
    port (a : in bit; y : out bit);
  end component;
end defs;

package body defs is
  function parity (w : word) return bit is
    variable p : bit := '0';
  begin
    for i in w'range loop
      p := p xor w(i);
    end loop;
    return p;
  end parity;
end;

entity inverter is
  generic (delay : time := 1 ns);
  port (a : in bit; y : out bit);
end inverter;

architecture simple of inverter is
begin
  y <= not a after delay;
end simple;

architecture slow of inverter is
begin
  y <= transport not a after 2 * delay;
end;

use work.defs.all;
entity checker is
  port (w : in word; ok : out bit);
  constant limit : integer := 3;
begin
  assert w'length = width report "bad width" severity failure;
  passive : process (w)
  begin
    assert parity(w) = '0' or parity(w) = '1';
  end process passive;
end checker;

architecture rtl of checker is
  signal inner : bit;
  for all : inverter use entity work.inverter(simple);
begin
  inner <= parity(w);
  u1 : inverter generic map (delay => 2 ns) port map (a => inner, y => ok);
end rtl;

architecture structural of checker is
  signal n1, n2 : bit;
begin
  n1 <= parity(w);
  stage : block
  begin
    u2 : inverter port map (n1, n2);
  end block stage;
  gen : for i in 0 to 1 generate
    u3 : buf port map (a => n2, y => open);
  end generate;
  ok <= n2;
end structural;

entity buf is
  port (a : in bit; y : out bit);
end;

architecture wire of buf is
begin
  y <= a;
end;

library work;
use work.defs.all;
configuration cfg of checker is
  for structural
    for stage
      for u2 : inverter
        use entity work.inverter(slow)
          generic map (delay => 3 ns)
          port map (a => a, y => y);
      end for;
    end for;
    for gen(0)
      for all : buf use entity work.buf(wire); end for;
    end for;
    for gen(1 to 1)
      for others : buf use entity work.buf; end for;
    end for;
  end for;
end cfg;

configuration cfg2 of checker is
  for rtl
  end for;
end;

configuration inv_cfg of inverter is
  for simple
  end for;
end inv_cfg;

configuration cfg3 of checker is
  for structural
    for stage
      for u2 : inverter use configuration work.inv_cfg; end for;
    end for;
    for gen
      for all : buf use open; end for;
    end for;
  end for;
end;
