-- level: 93
-- Null slices: bounds outside the prefix's index range and a range in the
-- other direction denote no element and are legal.
entity null_slices is
end null_slices;

architecture rtl of null_slices is
  signal s : bit_vector(0 to 7);
begin
  process
    variable d : bit_vector(7 downto 0);
    variable e : bit_vector(1 to 0);
    variable n : integer := 0;
  begin
    e := s(-1 to -5);
    e := d(1 to n);
    d(1 to n) := e;
    e := d(-1 downto 2);
    wait;
  end process;
end rtl;
