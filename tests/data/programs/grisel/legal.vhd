library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (width : positive := 4);
  port (a, b : in unsigned(width - 1 downto 0);
        sum  : out unsigned(width downto 0));
end adder;

architecture rtl of adder is
begin
  sum <= resize(a, width + 1) + resize(b, width + 1);
end rtl;
