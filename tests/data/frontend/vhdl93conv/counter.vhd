-- An eight-bit counter built from a register of std_logic_vector ports: the
-- instance converts its next value on the way in and the register's output,
-- by a type conversion in the formal part, on the way out. A second
-- register reports its value as an integer through a conversion function.
library ieee;
use ieee.std_logic_1164.all;

entity reg8 is
  port (clk, rst : in std_logic;
        d : in std_logic_vector(7 downto 0);
        q : out std_logic_vector(7 downto 0));
end reg8;

architecture rtl of reg8 is
begin
  process (clk, rst)
  begin
    if rst = '1' then
      q <= (others => '0');
    elsif rising_edge(clk) then
      q <= d;
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package count_util is
  function to_count(v : std_logic_vector) return natural;
end count_util;

package body count_util is
  function to_count(v : std_logic_vector) return natural is
  begin
    return to_integer(unsigned(v));
  end to_count;
end count_util;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.count_util.all;

entity counter8 is
  port (clk, rst : in std_logic;
        count : out unsigned(7 downto 0);
        level : out natural range 0 to 255);
end counter8;

architecture struct of counter8 is
  component reg8
    port (clk, rst : in std_logic;
          d : in std_logic_vector(7 downto 0);
          q : out std_logic_vector(7 downto 0));
  end component;
  signal cur, nxt : unsigned(7 downto 0);
  signal held : std_logic_vector(7 downto 0);
begin
  nxt <= cur + 1;
  r0 : reg8 port map (clk => clk, rst => rst, d => std_logic_vector(nxt), unsigned(q) => cur);
  r1 : reg8 port map (clk => clk, rst => rst, d => held, to_count(q) => level);
  held <= std_logic_vector(cur);
  count <= cur;
end struct;
