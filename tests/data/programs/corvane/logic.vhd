-- A netlist over IEEE std_logic: vectors, names, indexed names, aggregates
-- and character literals.
library ieee;
use ieee.std_logic_1164.all;

entity swap is
  port (d : in std_logic_vector(3 downto 0);
        en : in std_logic;
        q : out std_logic_vector(3 downto 0);
        flag : inout std_logic);
end swap;

architecture net of swap is
  signal n : std_logic_vector(3 downto 0);
  signal hi, lo : std_logic;
begin
  n <= (d(0), d(1), d(2), d(3));
  hi <= n(3);
  lo <= n(0);
  q <= (hi, en, '1', lo);
  flag <= 'Z';
end net;
