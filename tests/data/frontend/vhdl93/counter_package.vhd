-- level: 93
-- corvane modules: counter
-- A counter with its helpers in a package: the package and its body, a
-- function and a procedure with their closing keywords, a record and a
-- physical type closed with their names, IEEE numeric_std arithmetic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package counter_pkg is
  constant width : natural := 8;
  subtype count_t is unsigned(width - 1 downto 0);
  type status_t is record
    value : count_t;
    wrapped : std_logic;
  end record status_t;
  type frequency is range 0 to 1000000000
    units
      hz;
      khz = 1000 hz;
      mhz = 1000 khz;
    end units frequency;
  function next_count (c : count_t) return count_t;
  procedure clear (signal s : out status_t);
end package counter_pkg;

package body counter_pkg is
  function next_count (c : count_t) return count_t is
  begin
    return c + 1;
  end function next_count;

  procedure clear (signal s : out status_t) is
  begin
    s.value <= (others => '0');
    s.wrapped <= '0';
  end procedure clear;
end package body counter_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.counter_pkg.all;

entity counter is
  port (clk, rst : in std_logic; q : out std_logic_vector(width - 1 downto 0));
end entity counter;

architecture rtl of counter is
  signal status : status_t;
begin
  count : process (clk) is
  begin
    if rising_edge(clk) then
      if rst = '1' then
        clear(status);
      else
        status.value <= next_count(status.value);
        if status.value = (status.value'range => '1') then
          status.wrapped <= '1';
        end if;
      end if;
    end if;
  end process count;
  q <= std_logic_vector(status.value);
end architecture rtl;
