-- Case statements on vectors and strings, shifts and rotations, entity
-- statements, nested generates, reverse ranges, exit labels, unconstrained
-- parameters and partial drivers of a resolved vector (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity decoder is
  generic (n : positive := 4);
  port (code : in std_logic_vector(1 downto 0);
        bits : in bit_vector(7 downto 0);
        name : in string(1 to 3);
        hot : out std_logic_vector(3 downto 0);
        rot : out bit_vector(7 downto 0);
        sel : out integer);
begin
  assert n > 0 report "no width" severity failure;
  passive : process (code)
  begin
    assert code /= "ZZ" report "floating code";
  end process passive;
end decoder;

architecture rtl of decoder is
  function ones (v : bit_vector) return natural is
    variable c : natural := 0;
  begin
    for i in v'reverse_range loop
      if v(i) = '1' then
        c := c + 1;
      end if;
    end loop;
    return c;
  end ones;
  signal parts : std_logic_vector(7 downto 0);
  signal u : unsigned(7 downto 0);
begin
  dec : process (code)
  begin
    case code is
      when "00" => hot <= "0001";
      when "01" => hot <= "0010";
      when "10" => hot <= "0100";
      when others => hot <= "1000";
    end case;
  end process dec;

  named : process (name)
  begin
    case name is
      when "abc" => sel <= 1;
      when "xyz" => sel <= 2;
      when others => sel <= 0;
    end case;
  end process named;

  rot <= (bits rol 1) xor (bits sll 2) xor (bits sra 1);
  u <= shift_left(unsigned(parts), 1) + ones(bits);

  outer : for i in 0 to 1 generate
    inner : for j in 0 to 3 generate
      low : if i = 0 generate
        parts(j) <= '0';
      end generate low;
      high : if i = 1 generate
        parts(j + 4) <= code(0);
      end generate high;
    end generate inner;
  end generate outer;

  search : process (bits)
    variable found : integer;
  begin
    found := -1;
    scan : for i in bits'range loop
      for k in 0 to 1 loop
        exit scan when bits(i) = '1' and k = 0;
      end loop;
      found := i;
    end loop scan;
  end process search;
end rtl;
