entity counter is
  port (clk : in bit; q : out bit_vector(3 downto 0));
end counter;

architecture rtl of counter is
  constant zero : integer := 0;
  constant ratio : integer := 4 / 0;
  signal v : bit_vector(7 downto 0);
  signal t : bit;
  type col is (r, g, b);
  constant c : col := col'succ(b);
begin
  t <= v(8);
  process (clk)
  begin
    q <= v(0 to 3);
  end process;
end rtl;
