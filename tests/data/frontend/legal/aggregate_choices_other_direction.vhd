-- level: 93
-- A qualified array aggregate whose named choices are ranges written in the
-- other direction than the index range of its type.
package nibbles is
  subtype nibble is bit_vector(3 downto 0);
  constant n1 : nibble := nibble'(1 to 3 => '0', 0 downto 0 => '1');
  constant n2 : nibble := nibble'(0 to 1 => '1', others => '0');
end nibbles;
