-- level: 93
-- corvane modules: tri
-- Resolved signals driven in parts by conditional assignments whose last
-- alternative has a condition (a tri-state bus, a flip-flop, a guarded
-- driver): no report from the check of drivers and waveforms.
library ieee;
use ieee.std_logic_1164.all;
entity tri is
  port (en, clk : in std_logic; a : in std_logic_vector(1 downto 0); y : out std_logic_vector(3 downto 0));
end tri;
architecture rtl of tri is
  signal r : std_logic_vector(3 downto 0);
  signal q : std_logic;
begin
  r(1 downto 0) <= a when en = '1';
  r(3 downto 2) <= "ZZ" when en = '0' else a when clk = '1';
  q <= en when rising_edge(clk);
  y <= r;
  b : block (clk = '1' and not clk'stable) is
  begin
    r <= guarded "0000" when en = 'H';
  end block b;
end rtl;
