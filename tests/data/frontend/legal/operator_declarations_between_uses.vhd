-- level: 93
-- Operator functions declared between the uses of their symbol in one
-- declarative region: each use sees every declaration before it, so the
-- second "and" serves the use that follows it.
package colour_ops is
  type colour is (red, green, blue);
  type shade is (light, dark);
  constant c1 : colour := red;
  constant s1 : shade := dark;
  function "and" (a : colour; b : shade) return colour;
  constant mixed : colour := c1 and s1;
  function "or" (a : colour; b : shade) return shade;
  constant other : shade := c1 or s1;
  function "and" (a : shade; b : colour) return shade;
  constant back : shade := s1 and c1;
  constant again : colour := c1 and s1;
end colour_ops;

package body colour_ops is
  function "and" (a : colour; b : shade) return colour is
  begin
    return a;
  end "and";
  function "or" (a : colour; b : shade) return shade is
  begin
    return b;
  end "or";
  function "and" (a : shade; b : colour) return shade is
  begin
    return a;
  end "and";
end colour_ops;
