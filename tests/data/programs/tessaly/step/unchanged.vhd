-- Declarations whose comparison with an unchanged copy must find nothing:
-- a use clause of a whole unit, a physical type, an unconstrained array,
-- an out parameter, 'LENGTH and a function call in ranges, aggregates,
-- qualified expressions and conversions, a configuration specification
-- and a function call in a port map.
package q is
  constant k : integer := 3;
  function width(a : integer) return integer;
  function inv(b : bit) return bit;
end q;

use work.q.all;
package p is
  type dist is range 0 to 1000000
    units
      fs;
      ps = 1000 fs;
    end units;
  type words is array (integer range <>) of bit;
  procedure get(x : out bit; y : inout integer);
  signal s : bit_vector(0 to 3);
  subtype nibble is bit_vector(0 to s'length - 1);
  constant c : bit_vector(0 to width(3)) := (others => '0');
  constant d : bit_vector(integer'(0) to integer(k)) := "0000";
  constant e : bit_vector(1 to 2) := (1 => '0', 2 => '1');
  constant f : dist := 5 ps;
  constant g : bit := not '1' xor '0';
end p;

entity leaf is
  port (x : in bit);
end leaf;

architecture rtl of leaf is
begin
end rtl;

use work.q.all;
entity e is
  generic (n : integer := 4);
  port (a : in bit_vector(0 to 3); b : out bit);
end e;

architecture rtl of e is
  component c
    port (x : in bit);
  end component;
  signal t : bit_vector(0 to 3);
  for u1 : c use entity work.leaf(rtl);
begin
  u1 : c port map (x => a(0));
  u2 : c port map (x => inv(a(2)));
  b <= a(1);
end rtl;
