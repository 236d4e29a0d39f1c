-- Expressions of every kind in constant declarations (VHDL-87).
package exprs87 is
  type rec is record
    x : integer;
    y : bit;
  end record;
  function f (a : integer) return integer;
  function f (a : real) return real;
  constant c_call : integer := f(1);
  constant c_conv : integer := integer(2.5);
  constant v : bit_vector(0 to 7) := "01010101";
  constant c_index : bit := v(3);
  constant c_slice : bit_vector(0 to 3) := v(0 to 3);
  constant c_rec : rec := (x => 1, y => '1');
  constant c_high : integer := v'high;
  constant c_cat : bit_vector(0 to 9) := v & "10";
end exprs87;
