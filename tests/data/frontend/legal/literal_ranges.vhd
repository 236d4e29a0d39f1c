-- level: 93
-- Index ranges of string literals and of parameters with defaults: a
-- literal starts at the left bound of its type's index subtype (BIT_VECTOR
-- at 0, STRING at 1, an array over a user range at its left), and a
-- parameter's range is its actual's, never its default's.
package literal_ranges is
  type code is array (integer range -3 to 3) of character;
  type rev is array (natural range <>) of bit;
  constant BITS : bit_vector := "0101";
  constant B0 : bit := BITS(0);
  constant B3 : bit := BITS(3);
  constant TEXT : string := "abcd";
  constant T1 : character := TEXT(1);
  constant T4 : character := TEXT(4);
  constant R : rev := "10";
  constant R0 : bit := R(0);
  constant HEX : bit_vector := x"A5";
  constant H7 : bit := HEX(7);
  function first(v : bit_vector := "0000") return bit;
  function last(s : string := "xy") return character;
end literal_ranges;

package body literal_ranges is
  function first(v : bit_vector := "0000") return bit is
  begin
    return v(0);
  end first;
  function last(s : string := "xy") return character is
  begin
    return s(7);
  end last;
end literal_ranges;
