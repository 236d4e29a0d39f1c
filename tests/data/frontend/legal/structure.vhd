-- level: 93
-- Structure: components instantiated with generic and port maps (named,
-- positional, open), for and if generates, guarded blocks, attribute
-- specifications, and a configuration binding the instances.
library IEEE;
use IEEE.STD_LOGIC_1164.all;
entity cell is
  generic (WIDTH : positive := 4; INVERT : boolean := false);
  port (a, b : in std_logic_vector(WIDTH - 1 downto 0);
        y : out std_logic_vector(WIDTH - 1 downto 0);
        c : out std_logic);
end cell;

architecture rtl of cell is
begin
  y <= not (a and b) when INVERT else a and b;
  c <= a(0) or b(0);
end rtl;

library IEEE;
use IEEE.STD_LOGIC_1164.all;
entity array_top is
  port (x : in std_logic_vector(15 downto 0);
        z : out std_logic_vector(15 downto 0);
        en : in std_logic);
  attribute chip_pin : string;
  attribute chip_pin of en : signal is "A1";
end array_top;

architecture structural of array_top is
  component cell
    generic (WIDTH : positive := 4; INVERT : boolean := false);
    port (a, b : in std_logic_vector(WIDTH - 1 downto 0);
          y : out std_logic_vector(WIDTH - 1 downto 0);
          c : out std_logic);
  end component;
  attribute keep : boolean;
  signal carries : std_logic_vector(3 downto 0);
  signal guarded_out : std_logic bus;
  attribute keep of carries : signal is true;
  attribute keep of cell : component is true;
begin
  lanes : for i in 0 to 3 generate
    first : if i = 0 generate
      u0 : cell generic map (WIDTH => 4, INVERT => true)
        port map (a => x(3 downto 0), b => x(7 downto 4), y => z(3 downto 0), c => carries(0));
    end generate first;
    rest : if i /= 0 generate
      u : cell generic map (4)
        port map (x(4 * i + 3 downto 4 * i), x(4 * i + 3 downto 4 * i), z(4 * i + 3 downto 4 * i), open);
      carries(i) <= '0';
    end generate rest;
  end generate lanes;

  gate : block (en = '1')
    signal local : std_logic;
  begin
    local <= guarded carries(0);
    guarded_out <= guarded local;
  end block gate;
end structural;

configuration array_config of array_top is
  for structural
    for lanes
      for first
        for u0 : cell use entity work.cell(rtl);
        end for;
      end for;
      for rest
        for u : cell use entity work.cell(rtl)
          generic map (WIDTH => 4, INVERT => false);
        end for;
      end for;
    end for;
  end for;
end array_config;
