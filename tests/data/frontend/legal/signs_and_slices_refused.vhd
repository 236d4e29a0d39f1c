-- level: 93
-- expect: 22: Out of constraint denoted at target type by literal.
-- expect: 22: Out of constraint denoted at target type by operand of qualified expression.
-- expect: 22: Out of constraint of constant `c1' by value of default expression.
-- expect: 23: Out of constraint denoted at target type by literal.
-- expect: 23: Out of constraint of constant `c2' by value of default expression.
-- expect: 26: Out of constraint of indexed name by index value.
-- expect: 33: Discrete range of slice name is illegal.
-- expect: 33: Bounds of the slice cannot exceed those defined by the discrete range.
-- expect: 33: Index constraint is illegal.
-- expect: 34: Slice discrete range direction is opposite that of prefix.
-- ghdl-args: --warn-error
-- The checks mended for signed literals and null slices still refuse a
-- literal outside the range with its sign, a slice that is not null
-- outside its prefix or in the other direction, and an index past the last
-- element of a positional aggregate.
entity signs_refused is
end signs_refused;

architecture rtl of signs_refused is
  type small is range -32768 to 0;
  constant c1 : small := small'(5);
  constant c2 : small := -32769;
  signal s : bit_vector(0 to 7);
  constant bits : bit_vector := ('1', '0', '1');
  constant b3 : bit := bits(3);
begin
  process
    variable d : bit_vector(7 downto 0);
    variable e : bit_vector(1 to 3);
  begin
    d := (others => '0');
    e := s(-1 to 1);
    e := d(1 to 3);
    wait;
  end process;
end rtl;
