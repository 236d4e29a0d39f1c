-- A register in VHDL-87 on the IEEE packages.
library IEEE;
use IEEE.STD_LOGIC_1164.all;

entity reg is
    port (clk : in STD_ULOGIC; d : in STD_LOGIC_VECTOR(7 downto 0);
          q : out STD_LOGIC_VECTOR(7 downto 0));
end reg;

architecture rtl of reg is
    signal state : STD_LOGIC_VECTOR(7 downto 0);
    constant ONE : X01 := TO_X01(STD_ULOGIC'('1'));
begin
end rtl;
