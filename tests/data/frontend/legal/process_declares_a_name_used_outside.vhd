-- level: 93
-- A process uses names of its architecture and then declares one of them
-- itself: from that declaration on, the process's own one is meant, while
-- the architecture and other processes still see the signal.
entity pdn is
  port (q : out bit);
end pdn;

architecture rtl of pdn is
  signal k : integer := 3;
  signal m : bit;
begin
  m <= '1' when k = 3 else '0';
  p1 : process (k, m)
    variable before : integer := k;
    variable k : bit := m;
  begin
    k := not k;
    q <= k;
  end process;
  p2 : process (k)
    variable n : integer;
  begin
    n := k + 1;
  end process;
end rtl;
