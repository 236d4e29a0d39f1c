-- level: 93
-- IEEE NUMERIC_STD arithmetic and conversions, case choices written as
-- strings, selected and conditional signal assignments.
library IEEE;
use IEEE.STD_LOGIC_1164.all;
use IEEE.NUMERIC_STD.all;
entity alu is
  generic (N : positive := 8);
  port (a, b : in std_logic_vector(N - 1 downto 0);
        op : in std_logic_vector(1 downto 0);
        y : out std_logic_vector(N - 1 downto 0);
        zero, neg : out std_logic);
end alu;

architecture rtl of alu is
  signal ua, ub, r : unsigned(N - 1 downto 0);
  signal sa : signed(N - 1 downto 0);
  signal wide : unsigned(2 * N - 1 downto 0);
  constant ZEROS : unsigned(N - 1 downto 0) := (others => '0');
begin
  ua <= unsigned(a);
  ub <= unsigned(b);
  sa <= signed(a);
  wide <= ua * ub;

  compute : process (ua, ub, op, wide)
  begin
    case op is
      when "00" => r <= ua + ub;
      when "01" => r <= ua - ub;
      when "10" => r <= wide(N - 1 downto 0);
      when others => r <= shift_left(ua, to_integer(ub(2 downto 0)));
    end case;
  end process compute;

  y <= std_logic_vector(r);
  zero <= '1' when r = ZEROS else '0';
  with sa(N - 1) select
    neg <= '1' when '1',
           '0' when others;

  check : process (r)
    variable count : natural;
  begin
    count := to_integer(r);
    assert count < 2 ** N report "overflow of " & integer'image(count) severity error;
    assert resize(r, 2 * N) <= wide or op /= "10";
    assert r /= to_unsigned(255, N) or N /= 8;
    assert to_signed(-1, N) < 0;
  end process check;
end rtl;
