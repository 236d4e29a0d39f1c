-- header — line 1
-- line 2
entity e is  -- line 3 ©
  -- line 4
  signal s : bit := ;  -- line 5
  signal t : bit;
  -- line 7
  constant c : integer := 2 * ;
  constant d : integer := 1;
end e;  -- end, no line feed