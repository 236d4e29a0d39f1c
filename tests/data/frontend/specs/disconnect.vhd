-- std: 87
package RP is
  function RES (V : bit_vector) return bit;
  subtype RBIT is RES bit;
end RP;

package body RP is
  function RES (V : bit_vector) return bit is
  begin
    for I in V'range loop
      if V(I) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end RES;
end RP;

use WORK.RP.all;
entity D is
  port (EN : in boolean);
end D;

use WORK.RP.all;
architecture RTL of D is
  signal R1, R2 : RBIT register;
  signal B1 : RBIT bus;
  signal N1 : bit;
  disconnect R1 : RBIT after 1 ns;
  disconnect others : RBIT after 2 ns;
begin
  B : block (EN)
    signal G1, G2 : RBIT register;
    disconnect all : RBIT after 3 ns;
  begin
    G1 <= guarded '1';
    G2 <= guarded '0';
  end block B;
end RTL;
