-- level: 93
-- User operators on records, character literals shared by several
-- enumeration types, expanded names of literals, aggregates with ranges and
-- OTHERS, arrays of arrays, slices of function results, conversions between
-- numeric types and closely related arrays.
package complex_math is
  type complex is record
    re, im : real;
  end record;
  type digit is ('0', '1', '2', '3');
  type light is (red, amber, green);
  type row is array (0 to 3) of integer;
  type table is array (0 to 1) of row;
  type real_vector is array (natural range <>) of real;
  function "+"(a, b : complex) return complex;
  function "*"(a : real; b : complex) return complex;
  function "="(a : complex; b : real) return boolean;
  function ramp(n : natural) return real_vector;
  constant I : complex := (re => 0.0, im => 1.0);
  constant ZERO : complex := (others => 0.0);
  constant T : table := ((1, 2, 3, 4), (others => 0));
  constant MASK : bit_vector(7 downto 0) := (7 downto 4 => '1', others => '0');
end complex_math;

package body complex_math is
  function "+"(a, b : complex) return complex is
  begin
    return (a.re + b.re, a.im + b.im);
  end "+";
  function "*"(a : real; b : complex) return complex is
  begin
    return complex'(re => a * b.re, im => a * b.im);
  end "*";
  function "="(a : complex; b : real) return boolean is
  begin
    return a.re = b and a.im = 0.0;
  end "=";
  function ramp(n : natural) return real_vector is
    variable r : real_vector(0 to n - 1);
  begin
    for k in r'range loop
      r(k) := real(k);
    end loop;
    return r;
  end ramp;
end complex_math;

use work.complex_math.all;
entity math_user is
end math_user;

architecture test of math_user is
  signal d : digit := '2';
  signal l : light := work.complex_math.amber;
begin
  process
    variable z : complex;
    variable x : real;
    variable n : integer;
    variable c : character := '2';
    variable part : real_vector(0 to 1);
    variable b : bit_vector(3 downto 0);
  begin
    z := I + 2.0 * I;
    z := "+"(z, ZERO);
    if z = 3.0 or not (z = 0.0) then
      x := z.re + real(T(0)(2));
    end if;
    n := integer(x) + T(1)(3) + digit'pos(d) + light'pos(l);
    part := ramp(4)(1 to 2);
    b := bit_vector(MASK(7 downto 4));
    d <= digit'val(n mod 4);
    l <= light'rightof(red);
    case d is
      when '0' | '1' => c := '0';
      when others => c := character'val(character'pos('0') + digit'pos(d));
    end case;
    wait;
  end process;
end test;
