-- level: 93
-- A character literal used, then declared again by an enumeration type of
-- the same region, then used for that type: each use sees every
-- declaration before it, in the region and in a process within it.
entity cld is
  port (q : out bit);
end cld;

architecture rtl of cld is
  constant c1 : bit := '1';
  signal s1 : character := '1';
  type digit is ('0', '1', '2');
  constant c2 : digit := '1';
  signal d : digit := '2';
begin
  q <= c1 when d = '1' and s1 = '1' else '0';
  process (d)
    variable v : digit := '0';
    variable b : bit := '1';
  begin
    if d = '2' and b = '1' then
      v := '1';
    end if;
  end process;
end rtl;
