package ops is
  type level is (low, mid, high);
  function "+" (a, b : level) return level;
end ops;

package body ops is
  function "+" (a, b : level) return level is
  begin
    if a = high or b = high then
      return high;
    end if;
    return mid;
  end "+";
end ops;

use work.ops.all;
entity adder1 is
  port (a, b : in level; y : out level);
end adder1;

architecture rtl of adder1 is
begin
  y <= a + b;
end rtl;

use work.ops.all;
entity adder2 is
  port (a, b : in level; n : in integer; y, z : out level);
end adder2;

architecture rtl of adder2 is
  function "+" (a : level; b : integer) return level is
  begin
    if b > 0 then
      return high;
    end if;
    return a;
  end "+";
begin
  y <= a + b;
  z <= a + n;
end rtl;

entity adder3 is
  port (a, b : in bit; y : out bit);
end adder3;

architecture rtl of adder3 is
begin
  y <= a + b;
end rtl;
