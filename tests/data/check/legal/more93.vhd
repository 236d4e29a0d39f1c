-- Functions on unconstrained vectors sized by their parameters, aliases of
-- slices, aggregate targets, record fields and loops over attribute ranges
-- (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity misc is
  port (d : in std_logic_vector(7 downto 0);
        hi_o, lo_o : out std_logic_vector(3 downto 0);
        p, q : out std_logic;
        r : out std_logic_vector(7 downto 0));
end misc;

architecture rtl of misc is
  function reverse (v : std_logic_vector) return std_logic_vector is
    variable res : std_logic_vector(v'range);
  begin
    for i in v'low to v'high loop
      res(i) := v(v'high - i + v'low);
    end loop;
    return res;
  end reverse;

  function pad (v : std_logic_vector; n : natural) return std_logic_vector is
  begin
    return std_logic_vector(resize(unsigned(v), n));
  end pad;

  alias hi : std_logic_vector(3 downto 0) is d(7 downto 4);
  alias lo : std_logic_vector(3 downto 0) is d(3 downto 0);
  type pair is record
    first, second : std_logic;
  end record;
  signal pr : pair;
  shared variable hits : integer := 0;
begin
  hi_o <= hi;
  lo_o <= lo;
  r <= reverse(d) xor pad(hi, 8);
  (p, q) <= std_logic_vector'(d(1 downto 0));
  pr.first <= d(0);
  pr.second <= d(1);

  count : process (d)
  begin
    hits := hits + 1;
    for i in d'reverse_range loop
      exit when d(i) = '1';
    end loop;
  end process count;
end rtl;
