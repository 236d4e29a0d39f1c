-- Multi-dimensional aggregates, qualified aggregates, slices and indexed
-- names in sensitivity lists, attributes of two-dimensional arrays, and
-- allocators with qualified values, in VHDL-87.
entity arrays87 is
  port (v : in bit_vector(0 to 3); y : out bit);
end arrays87;

architecture beh of arrays87 is
  type grid is array (0 to 2, 1 to 4) of integer;
  constant g : grid := (0 => (1 => 1, 2 => 2, 3 => 3, 4 => 4),
                        1 => (others => 0),
                        2 => (1 to 2 => 5, 3 to 4 => 6));
  type vec_ptr is access bit_vector;
  type word is array (7 downto 0) of bit;
  constant w : word := word'("10100101");
  signal s : bit_vector(0 to 7);
begin
  s <= bit_vector'("0101") & v;

  watch : process (v(0), s(2 to 3))
    variable total : integer;
    variable p : vec_ptr;
  begin
    total := 0;
    for i in g'range(1) loop
      for j in g'range(2) loop
        total := total + g(i, j);
      end loop;
    end loop;
    p := new bit_vector'("1100");
    if total > g'length(2) and p.all(0) = '1' then
      y <= w(7) and s(0);
    else
      y <= v(0);
    end if;
    deallocate(p);
  end process watch;
end beh;
