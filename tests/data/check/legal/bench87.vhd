-- A test bench in VHDL-87: TEXTIO output, procedures with out parameters,
-- access types and allocators, a two-dimensional constant, records, while
-- loops, waits of every form and signal attributes.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity bench87 is
end bench87;

architecture tb of bench87 is
  type matrix is array (0 to 1, 0 to 2) of integer;
  constant m : matrix := ((1, 2, 3), (4, 5, 6));
  type pair is record
    lo, hi : integer;
  end record;
  type int_ptr is access integer;
  signal clk : std_logic := '0';
  signal data : unsigned(7 downto 0) := (others => '0');
  signal done : boolean := false;

  procedure split (constant v : in integer; variable q, r : out integer) is
  begin
    q := v / 10;
    r := v rem 10;
  end split;

  function total (x : matrix) return integer is
    variable s : integer := 0;
  begin
    for i in 0 to 1 loop
      for j in 0 to 2 loop
        s := s + x(i, j);
      end loop;
    end loop;
    return s;
  end total;
begin
  clk <= not clk after 5 ns when not done else '0';

  stim : process
    variable l : line;
    variable q, r : integer;
    variable p : int_ptr;
    variable pr : pair;
    variable n : integer;
  begin
    p := new integer;
    p.all := total(m);
    split(p.all, q, r);
    pr := (lo => r, hi => q);
    n := 0;
    while n < 4 loop
      wait until clk = '1';
      data <= data + 1;
      n := n + 1;
    end loop;
    wait on clk;
    wait for 20 ns;
    write(l, pr.hi);
    writeline(output, l);
    deallocate(p);
    assert data'last_value /= data or data = 0 report "stuck" severity note;
    done <= true;
    wait;
  end process stim;

  watch : process (clk)
  begin
    if clk'event and clk = '1' and not clk'stable then
      null;
    end if;
  end process watch;
end tb;
