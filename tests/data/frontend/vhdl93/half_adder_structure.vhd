-- level: 93
-- corvane modules: xor_gate and_gate half_adder
-- A structural design in the VHDL-93 style: closing keywords and names
-- everywhere, `component c is', instances of components and of entities
-- with a named architecture, and a configuration.
library ieee;
use ieee.std_logic_1164.all;

entity xor_gate is
  port (a, b : in std_logic; y : out std_logic);
end entity xor_gate;

architecture rtl of xor_gate is
begin
  y <= a xor b;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity and_gate is
  port (a, b : in std_logic; y : out std_logic);
end entity;

architecture rtl of and_gate is
begin
  y <= a and b;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity half_adder is
  port (x, y : in std_logic; sum, carry : out std_logic);
end entity half_adder;

architecture structure of half_adder is
  component xor_gate is
    port (a, b : in std_logic; y : out std_logic);
  end component xor_gate;
  signal s : std_logic;
begin
  u_sum : xor_gate port map (a => x, b => y, y => s);
  u_carry : entity work.and_gate(rtl) port map (a => x, b => y, y => carry);
  sum <= s;
end architecture structure;

configuration half_adder_cfg of half_adder is
  for structure
    for u_sum : xor_gate
      use entity work.xor_gate(rtl);
    end for;
  end for;
end configuration half_adder_cfg;
