entity standard_user is
  port (clk : in bit; d : in integer; q : out integer);
end standard_user;

architecture rtl of standard_user is
  type mode_t is (idle, busy);
  signal m : mode_t;
  signal n : integer := 2 ** 3;
begin
  process (clk)
    variable c : natural := 0;
  begin
    if clk = '1' and m = idle then
      c := c + d * 2;
      q <= c after 2 ns;
      assert c < 100 report "overflow" severity warning;
    end if;
  end process;
  process
  begin
    wait for 1 ns;
  end process;
  m <= busy when n > 4 else idle;
end rtl;
