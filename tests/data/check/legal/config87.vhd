-- Components bound by configuration specifications and by a configuration
-- declaration, with generic and port maps, in VHDL-87.
library ieee;
use ieee.std_logic_1164.all;

entity inv is
  generic (delay : time := 1 ns);
  port (a : in std_logic; y : out std_logic);
end inv;

architecture beh of inv is
begin
  y <= not a after delay;
end beh;

architecture fast of inv is
begin
  y <= not a;
end fast;

library ieee;
use ieee.std_logic_1164.all;

entity chain is
  port (x : in std_logic; z : out std_logic);
end chain;

architecture struct of chain is
  component inverter
    generic (delay : time);
    port (i : in std_logic; o : out std_logic);
  end component;
  for u1 : inverter use entity work.inv(beh) generic map (delay => delay) port map (a => i, y => o);
  signal m : std_logic;
begin
  u1 : inverter generic map (delay => 2 ns) port map (i => x, o => m);
  u2 : inverter generic map (3 ns) port map (m, z);
end struct;

configuration chain_fast of chain is
  for struct
    for u2 : inverter
      use entity work.inv(fast) port map (a => i, y => o);
    end for;
  end for;
end chain_fast;
