library liba;
library libb;
use libb.types;
entity counter is
        generic(
                constant width : in int := 8
        );
        port   (
                signal clk : in bit;
                signal q : out word
        );
begin
        chk: assert clk /= '1' report "clock stuck" severity zero;
end counter;
  
