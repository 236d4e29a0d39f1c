-- level: 93
-- A constant of an unconstrained array type whose value is a positional
-- aggregate: its index range starts at the left bound of the index subtype.
package positional is
  type word_table is array (natural range <>) of integer;
  constant words : word_table := (10, 20, 30);
  constant first : integer := words(0);
  constant last : integer := words(2);
  constant bits : bit_vector := ('1', '0', '1');
  constant b0 : bit := bits(0);
  type offsets is array (integer range <>) of integer;
  constant offs : offsets := (1, 2);
  constant o : integer := offs(integer'low + 1);
  subtype three is bit_vector(1 to 3);
  constant t : three := ('0', '1', '1');
  constant t3 : bit := t(3);
end positional;
