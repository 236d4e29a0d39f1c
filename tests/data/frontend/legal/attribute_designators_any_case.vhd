-- level: 93
-- Predefined attributes are named with their letters in any case.
entity acase is
  port (clk : in bit; d : in bit_vector(7 downto 0); q : out bit);
end acase;

architecture rtl of acase is
  type level is (low, mid, high);
  signal s : bit;
begin
  process (clk)
  begin
    if clk'EVENT and clk = '1' then
      s <= d(d'HIGH) xor d(d'Low) xor d(d'lEFT);
    end if;
  end process;
  q <= s when d'LENGTH = 8 and level'Pos(level'HIGH) = 2 and d'Ascending = false else '0';
end rtl;
