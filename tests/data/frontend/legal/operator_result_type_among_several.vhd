-- level: 93
-- expect: 29: Operators `+' are overloaded ambiguously.
-- Several functions of the expected result type fit two literals: the one
-- on INTEGER alone, of another result type, gives no way to choose.
package ort_types is
  type count is range 0 to 10;
  function "+" (a : integer; b : count) return count;
  function "+" (a : count; b : integer) return count;
end ort_types;

package body ort_types is
  function "+" (a : integer; b : count) return count is
  begin
    return count(a) + b;
  end "+";
  function "+" (a : count; b : integer) return count is
  begin
    return a + count(b);
  end "+";
end ort_types;

use work.ort_types.all;
entity ort is
end ort;

architecture rtl of ort is
  signal c : count;
begin
  c <= 1 + 2;
end rtl;
