-- A counter in VHDL-93 on the IEEE packages.
library IEEE;
use IEEE.STD_LOGIC_1164.all;
use IEEE.NUMERIC_STD.all;

entity counter is
    generic (WIDTH : POSITIVE := 4);
    port (clk, reset : in STD_LOGIC;
          q : out STD_LOGIC_VECTOR(WIDTH - 1 downto 0));
end counter;

architecture rtl of counter is
    signal n : UNSIGNED(WIDTH - 1 downto 0);
    signal same : BOOLEAN;
    constant LIMIT : UNSIGNED(WIDTH - 1 downto 0) := TO_UNSIGNED(9, WIDTH);
    function "and" (L : UNSIGNED; R : STD_LOGIC) return UNSIGNED is
    begin
        return L;
    end "and";
begin
end rtl;
