-- level: 93
-- corvane modules: dff chain
-- A register chain built from a component package: `component c is' with
-- generics and the closing name, a function in an architecture's
-- declarative part closed with `end function', a generate loop, and IEEE
-- std_logic_1164.
library ieee;
use ieee.std_logic_1164.all;

package chain_components is
  component dff is
    generic (reset_value : std_logic := '0');
    port (clk, d : in std_logic; q : out std_logic);
  end component dff;
end package chain_components;

library ieee;
use ieee.std_logic_1164.all;

entity dff is
  generic (reset_value : std_logic := '0');
  port (clk, d : in std_logic; q : out std_logic);
end entity dff;

architecture rtl of dff is
begin
  q <= d;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.chain_components.all;

entity chain is
  port (clk, din : in std_logic; dout : out std_logic);
end entity chain;

architecture structure of chain is
  function last_index (n : natural) return natural is
  begin
    return n - 1;
  end function last_index;
  signal taps : std_logic_vector(0 to 3);
begin
  first : dff port map (clk => clk, d => din, q => taps(0));
  stages : for i in 1 to 3 generate
    stage : dff port map (clk => clk, d => taps(i - 1), q => taps(i));
  end generate stages;
  dout <= taps(last_index(4));
end architecture structure;
