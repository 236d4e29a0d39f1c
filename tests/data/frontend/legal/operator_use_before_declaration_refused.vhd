-- level: 93
-- expect: 12: Type mismatch on operands of `and' operator.
-- An operator function is not visible to a use before its declaration,
-- though a use of the same symbol before that found another one.
package colour_ops_early is
  type colour is (red, green, blue);
  type shade is (light, dark);
  constant c1 : colour := red;
  constant s1 : shade := dark;
  function "and" (a : colour; b : shade) return colour;
  constant mixed : colour := c1 and s1;
  constant early : shade := s1 and c1;
  function "and" (a : shade; b : colour) return shade;
  constant late : shade := s1 and c1;
end colour_ops_early;
