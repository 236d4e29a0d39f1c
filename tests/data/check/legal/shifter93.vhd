-- Drivers of resolved vectors in parts, loops with variable indexes, waits,
-- aliases, attributes, qualified expressions and conversions (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity shifter is
  generic (n : positive := 8);
  port (clk : in std_logic;
        load : in boolean;
        d : in std_logic_vector(n - 1 downto 0);
        q : out std_logic_vector(n - 1 downto 0);
        count : out natural range 0 to n);
end shifter;

architecture beh of shifter is
  signal r : std_logic_vector(n - 1 downto 0);
  signal halves : std_logic_vector(7 downto 0);
  signal byte_ok : boolean;
  alias top_bit : std_logic is r(n - 1);
  constant mask : std_logic_vector(7 downto 0) := x"0F";
  type char_table is array (character range 'a' to 'd') of integer;
  constant weights : char_table := (1, 2, 3, 4);
begin
  halves_p : process (d)
  begin
    halves(7 downto 4) <= d(3 downto 0);
    halves(3 downto 0) <= (others => '0');
  end process halves_p;

  shift_p : process
    variable ones : natural;
    variable i : integer;
  begin
    wait until clk'event and clk = '1';
    if load then
      r <= d;
    else
      r <= r(n - 2 downto 0) & top_bit;
    end if;
    ones := 0;
    for k in r'range loop
      if r(k) = '1' then
        ones := ones + 1;
      end if;
    end loop;
    i := 0;
    while i < n loop
      i := i + 1;
      next when i = 2;
      exit when i > r'length;
    end loop;
    count <= ones;
    wait for 1 ns;
  end process shift_p;

  idx_p : process (clk)
    variable v : integer range 0 to 7 := 0;
  begin
    if clk = '1' and clk'event then
      halves(v) <= '1';
      v := (v + 1) mod 8;
    end if;
  end process idx_p;

  q <= r;
  byte_ok <= std_logic_vector'(x"0F") = mask;
  check : assert n > 0 report "empty shifter" severity failure;
end beh;
