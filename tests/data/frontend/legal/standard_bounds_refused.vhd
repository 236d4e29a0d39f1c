-- level: 93
-- expect: 12: Out of constraint of constant `NEG' by value of default expression.
-- expect: 13: Out of constraint denoted at target type by literal.
-- expect: 13: Out of constraint of constant `ZERO' by value of default expression.
-- expect: 14: Out of constraint of constant `BACK' by value of default expression.
-- ghdl-args: --warn-error
-- The bounds of NATURAL, POSITIVE and DELAY_LENGTH are static: values
-- inside them pass, values outside are refused.
package standard_bounds is
  constant N : natural := natural'high;
  constant P : positive := integer'high;
  constant NEG : natural := -1;
  constant ZERO : positive := 0;
  constant BACK : delay_length := -1 ns;
  constant FAR : delay_length := delay_length'high;
end standard_bounds;
