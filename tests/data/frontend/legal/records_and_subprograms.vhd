-- level: 93
-- Records, nested arrays and the subprograms that take and return them:
-- defaults, named and positional calls, overloaded enumeration literals,
-- qualified expressions, attribute names of arrays and types, and
-- unconstrained parameters indexed from their own range.
package shapes is
  type level is (low, mid, high);
  type mark is (low, high);
  type point is record
    x, y : integer;
  end record;
  type polygon is array (positive range <>) of point;
  type grid is array (0 to 3, 0 to 3) of bit;
  constant ORIGIN : point := (0, 0);
  constant SQUARE : polygon := ((0, 0), (0, 1), (1, 1), (1, 0));
  function translate(p : point; dx : integer := 1; dy : integer := 0) return point;
  function area(poly : polygon) return integer;
  function first_bit(v : bit_vector := "0000") return bit;
  procedure grow(variable poly : inout polygon; by : in natural);
end shapes;

package body shapes is
  function translate(p : point; dx : integer := 1; dy : integer := 0) return point is
  begin
    return (x => p.x + dx, y => p.y + dy);
  end translate;

  function area(poly : polygon) return integer is
    variable sum : integer := 0;
    variable j : positive;
  begin
    for i in poly'range loop
      if i = poly'high then
        j := poly'low;
      else
        j := i + 1;
      end if;
      sum := sum + poly(i).x * poly(j).y - poly(j).x * poly(i).y;
    end loop;
    return abs sum / 2;
  end area;

  function first_bit(v : bit_vector := "0000") return bit is
  begin
    return v(v'left);
  end first_bit;

  procedure grow(variable poly : inout polygon; by : in natural) is
  begin
    for i in poly'range loop
      poly(i) := translate(poly(i), dx => by, dy => by);
    end loop;
  end grow;
end shapes;

use work.shapes.all;
entity shape_user is
end shape_user;

architecture test of shape_user is
  signal g : grid := (others => (others => '0'));
  signal lv : level := level'(low);
  signal mk : mark := mark'(high);
begin
  process
    variable poly : polygon(1 to 4) := SQUARE;
    variable p : point;
    variable n : integer;
  begin
    p := translate(ORIGIN);
    p := translate(ORIGIN, 2);
    p := translate(dy => 3, p => ORIGIN);
    grow(poly, 2);
    n := area(poly) + area(SQUARE) + poly'length + grid'length(2);
    g(1, 2) <= first_bit;
    g(2, 1) <= first_bit("1000");
    if lv = mid and mk = mark'(low) then
      lv <= level'succ(lv);
    end if;
    wait;
  end process;
end test;
