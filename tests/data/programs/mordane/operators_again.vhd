package ops is
  type level is (low, mid, high);
  function "-" (a, b : level) return level;
end ops;

use work.ops.all;
entity adder4 is
  port (a, b : in level; y, z : out level);
end adder4;

architecture rtl of adder4 is
begin
  y <= a - b;
  z <= a + b;
end rtl;
