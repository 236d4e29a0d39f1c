-- level: 93
-- expect: 11: Out of constraint of indexed name by index value.
-- expect: 12: Out of constraint denoted at target type by literal.
-- expect: 12: Out of constraint of indexed name by index value.
-- ghdl-args: --warn-error
-- A string literal's range still bounds static indexes: BIT_VECTOR "0101"
-- runs from 0 to 3, STRING "abcd" from 1 to 4.
package literal_ranges_refused is
  constant BITS : bit_vector := "0101";
  constant TEXT : string := "abcd";
  constant B4 : bit := BITS(4);
  constant T0 : character := TEXT(0);
end literal_ranges_refused;
