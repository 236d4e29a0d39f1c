-- level: 93
-- Formal parts of procedure calls: indexed and selected parameters,
-- a conversion function and a type conversion around an out parameter.
entity conv_calls is
end conv_calls;

architecture beh of conv_calls is
  type pair is array (1 to 2) of integer;
  type rec is record
    x, y : integer;
  end record;
  function to_int(b : bit) return integer is
  begin
    if b = '1' then
      return 1;
    end if;
    return 0;
  end to_int;
  procedure put(p : in pair; q : out bit) is
  begin
    q := '1';
  end put;
  procedure half(variable r : out real) is
  begin
    r := 0.5;
  end half;
  procedure fill(p : out pair; s : out rec) is
  begin
    p := (1, 2);
    s := (3, 4);
  end fill;
begin
  process
    variable v1, v2, k : integer := 0;
    variable iv : integer;
    variable w : pair;
    variable t : rec;
  begin
    put(p(1) => v2, p(2) => v1, to_int(q) => k);
    half(integer(r) => iv);
    fill(p => w, s.x => t.x, s.y => t.y);
    wait;
  end process;
end beh;
