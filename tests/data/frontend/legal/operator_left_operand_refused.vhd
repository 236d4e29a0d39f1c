-- level: 93
-- expect: 20: Type mismatch on operands of `*' operator.
-- expect: 21: Operators `=' are overloaded ambiguously.
-- The left operand's types admit no operator, or two that the context
-- cannot tell apart.
package lor_types is
  type colour is (red, amber, green);
  type lamp is (dark, amber, lit);
  function "+" (a : colour; b : integer) return colour;
  function "+" (a : lamp; b : integer) return lamp;
  function "*" (a : integer; b : colour) return integer;
end lor_types;

use work.lor_types.all;
entity lor is
end lor;

architecture rtl of lor is
begin
  assert green * 2 = 0;
  assert amber + 1 = amber + 1;
end rtl;
