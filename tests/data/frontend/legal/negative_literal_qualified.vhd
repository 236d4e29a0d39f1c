-- level: 93
-- A negative literal under a qualified expression or a type conversion: the
-- sign counts when the value is checked against the type's range.
package neg_literals is
  type small is range -32768 to 0;
  constant c0 : small := -32000;
  constant c1 : small := small'(-32000);
  constant c2 : small := small(-32000);
  constant c3 : small := small'(-32768);
  constant c4 : integer := integer(small'(-5)) + integer(-small'(-1));
end neg_literals;
