-- level: 93
-- A sliced parameter as the formal part of a call, with an indexed one.
entity slice_formal is
end slice_formal;

architecture beh of slice_formal is
  type quad is array (1 to 4) of integer;
  type pair is array (1 to 2) of integer;
  procedure split(q : in quad; lo, hi : out pair; n : out integer) is
  begin
    lo := (q(1), q(2));
    hi := (q(3), q(4));
    n := 4;
  end split;
  procedure fill(p : out quad) is
  begin
    p := (1, 2, 3, 4);
  end fill;
begin
  process
    variable a : quad;
    variable b, c : pair;
    variable k : integer;
  begin
    fill(p(1 to 2) => a(3 to 4), p(3 to 4) => a(1 to 2));
    split(a, lo => b, hi(1) => k, hi(2) => k, n => k);
    wait;
  end process;
end beh;
