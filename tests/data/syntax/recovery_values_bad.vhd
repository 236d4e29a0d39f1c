-- Syntax errors met while names, literals and lists are on the parser's
-- stack, or are the token at which the error is found: recovery discards
-- them and goes on.
package p is
  constant c1, c2 : integer := "text" "more";
  type r is record f, g : bit; h : ; end record;
  function f (x, y : integer; z : bit) "and";
  procedure q (a : in bit_vector (1 to 2) := "01" b);
  alias al : bit is ident1 ident2;
  signal s1, s2, s3 : bit := 'x' 'y';
  constant k : integer := 16#FF# 2#1#;
end p;

entity f is
end f;

architecture a of f is
  signal s : bit;
begin
  l1 : s <= x"0F" after 1 ns s;
  l2 : with s select s <= '1' when '0' '1';
  l3 : blk label;
  l4 : process (s, t u) begin end process;
  l5 : process
    variable v1, v2 : integer;
  begin
    l6 : v1 := v2 "id";
    l7 : if s = '1' then v1 := name1 name2; end if;
    l8 : for i in 1 to 2 loop s <= s s; end loop;
    l9 : case s is when '0' => null; when others others => null; end case;
    wait on s, t until = s;
  end process;
  g1 : for i in 1 to 2 generate
    l10 : s <= abc def;
  end generate;
  b1 : block
  begin
    l11 : assert s report "one" "two";
  end block;
end a;
