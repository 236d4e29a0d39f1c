-- More of what the netlist leaves out, through the whole front end: a
-- linkage port, two-dimensional ranges, an alias, a guarded resolved signal,
-- kept comments, slices, calls, blocks, generate statements and assertions.
package pk is
  subtype byte is bit_vector(7 downto 0);
  type mat is array (0 to 1, 3 downto 0) of bit;
  function inv (x : bit) return bit;
  function wor (x : bit_vector) return bit;
end pk;

use work.pk.all;
entity misc is
  port (b : in byte; m : out mat; y : out bit; l : linkage bit);
end misc;

architecture a of misc is
  --HOX kept in the declarations
  signal s : byte;
  signal g : wor bit bus;
  alias al : bit is b(0);
  signal mm : mat;
begin

  --HOX kept among the statements
  s(3 downto 0) <= b(7 downto 4);
  y <= inv(b(2));
  mm(1, 2) <= b(0);
  blk : block
  begin
    y <= '0';
  end block;
  gen : for k in 0 to 3 generate
    s(k) <= b(k);
  end generate;
  assert b(0) = '1';
end a;
