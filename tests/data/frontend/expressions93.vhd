-- Expressions of every kind in constant declarations (VHDL-93).
package exprs is
  type rec is record
    x : integer;
    y : bit;
  end record;
  type matrix is array (integer range <>, integer range <>) of bit;
  type ints is array (natural range <>) of integer;
  function f (a : integer) return integer;
  function f (a : real) return real;
  function g (n : integer := 1) return ints;
  constant c_call : integer := f(1);
  constant c_conv : integer := integer(2.5);
  constant v : bit_vector(0 to 7) := "01010101";
  constant c_index : bit := v(3);
  constant c_slice : bit_vector(0 to 3) := v(0 to 3);
  constant c_rec : rec := (1, y => '1');
  constant c_mat : matrix(0 to 1, 0 to 1) := (('0', '1'), others => ('1', '0'));
  constant c_length : integer := v'length;
  constant c_left : integer := v'left;
  constant c_image : string := integer'image(5);
  constant c_sum : integer := 1 + 2 * 3;
  constant c_qual : ints := ints'(1, 2, 3);
  constant c_elem : integer := g(2);
  constant c_neg : integer := -5;
end exprs;
