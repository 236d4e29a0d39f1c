-- level: 93
-- Literal operands of the predefined operators of user-defined numeric and
-- physical types: signs, abs, arithmetic and relations, with the context
-- deciding, and INTEGER taken where nothing else decides.
package user_numbers is
  type small is range -100 to 100;
  type ratio is range -1.0 to 1.0;
  type distance is range 0 to 1000000
    units
      mm;
      cm = 10 mm;
      m = 100 cm;
    end units;
  constant a : small := -5;
  constant b : small := -(5);
  constant c : small := abs (-5);
  constant d : small := a * 2 + 1;
  constant e : boolean := a < 3 and 3 > a;
  constant f : ratio := -0.5;
  constant g : ratio := f * 0.5 / 1.0;
  constant h : distance := 2 * 3 cm;
  constant i : integer := 2 ** 8 - 1;
  constant j : boolean := 1 + 1 = 2;
  constant k : small := small'high - 1;
end user_numbers;
