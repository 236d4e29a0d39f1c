entity targets is
  port (clk : in bit; q : out bit_vector(3 downto 0));
end targets;

architecture rtl of targets is
  signal s : bit;
  signal v4 : bit_vector(3 downto 0);
  constant k : bit := '0';
  function f (a : bit) return bit is
  begin
    s <= a;
    return a;
  end f;
begin
  s <= '1' when clk = '1' else '0';
  v4 <= "0000", "1111" after 1 ns;
  k <= '1' when clk = '1' else '0';
  nosuch <= '1' when clk = '1' else '0';
  q <= v4 when clk = '1' else "1010";
  process (clk)
    variable n : integer range 0 to 7;
    variable b : bit_vector(3 downto 0);
  begin
    n := n + 1;
    b := v4;
    b(0) := '1';
    k := '1';
    undeclared := 2;
    n := '1';
  end process;
end rtl;
