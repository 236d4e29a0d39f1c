-- Blocks with generics, ports and maps, guarded signals of kind bus and
-- register, and a resolved signal declared with a resolution function.
package res is
  type bits is array (natural range <>) of bit;
  function wired_or (v : bits) return bit;
  subtype wbit is wired_or bit;
  type wvec is array (natural range <>) of wbit;
end res;

package body res is
  function wired_or (v : bits) return bit is
  begin
    for i in v'range loop
      if v(i) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end wired_or;
end res;

use work.res.all;

entity blocks is
  port (a, b, en : in bit; y : out bit);
end blocks;

architecture nested of blocks is
  signal w : wbit bus;
  signal r : wbit register;
  signal v : wvec(0 to 3);
begin
  outer : block
    generic (g : integer);
    generic map (g => 2);
    port (p : in bit; q : out bit);
    port map (p => a, q => y);
  begin
    q <= p;
  end block outer;

  guarded_b : block (en = '1')
  begin
    w <= guarded a;
    r <= guarded b;
  end block guarded_b;

  drive : process (a, b)
  begin
    v(0 to 1) <= a & b;
    v(2 to 3) <= b & a;
  end process drive;
  v(0) <= b;
end nested;
