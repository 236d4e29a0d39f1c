-- Expressions and names of VHDL-87: every operator level, literals of each
-- kind, aggregates, qualified expressions, allocators, selected, indexed,
-- slice and attribute names, function calls with named associations.
package expr is
  type vec is array (natural range <>) of integer;
  type pair is record
    left, right : integer;
  end record;
  type pair_ptr is access pair;
  type vec_ptr is access vec;
  function add (a : integer; b : integer := 0) return integer;
  constant based : integer := 16#FF# + 2#1010_1010# + 8#17# + 2:0110:;
  constant real_value : real := 1.5E3 + 2.0 * 3.25e-1 - 16#F.8#E1;
  constant bits : bit_vector(0 to 7) := X"A5";
  constant octal : bit_vector(0 to 5) := O"07";
  constant binary : bit_vector(0 to 3) := B"1010";
  constant percent : bit_vector(0 to 3) := B%1100%;
  constant text : string(1 to 5) := "a""bc" & 'd';
  constant text2 : string(1 to 4) := %abcd%;
  constant delay : time := 10 ns + 2 ps * 3;
end expr;

package body expr is
  function add (a : integer; b : integer := 0) return integer is
  begin
    return a + b;
  end add;
end expr;

use work.expr.all;
entity calc is
  port (a, b, c : in bit; i, j : in integer; y : out bit; k : out integer);
end calc;

architecture math of calc is
  signal v : bit_vector(0 to 3);
  signal r : pair;
  signal nums : vec(0 to 3);
begin
  y <= (a and b and c) or (a nand b) or (a nor b) or (a xor b) or not c;
  v <= (a, b, c, '0');
  v(0 to 1) <= v(2 to 3);
  v(3 to 3) <= "1";
  v(v'range) <= bits(0 to 3) when a = '1' else (others => '0');
  k <= -i * j + i / 2 - j mod 3 + i rem 4 + abs j + 2 ** 3 - (+i);
  nums <= (0 => 1, 1 | 2 => 2, others => 0);
  r <= (left => i, right => j);
  check : process (a, i, j)
    variable p : pair_ptr;
    variable q : vec_ptr;
    variable ok : boolean;
    variable n : integer;
    variable r2 : pair;
  begin
    ok := i = j or i /= j or i < j or i <= j or i > j or i >= j;
    ok := (a = '1') and (v(0) = '0');
    n := add(b => j, a => i) + add(i) + nums(1) + r.left + v'length + nums'high;
    n := integer'(i) + integer'high;
    r2 := pair'(1, 2);
    q := new vec'(vec'(5, 6));
    p := new pair;
    p := new pair'(left => 1, right => 2);
    q := new vec'(3, 4);
    p.left := p.all.right;
    ok := a'event and a'last_value = '0';
    ok := v = bit_vector'("0101") & "";
    n := character'pos('a') + time'pos(1 ns) / 1000;
    if p /= null then
      n := n + 1;
    end if;
  end process check;
end math;
