-- A variable read after it was assigned reads its new value: y follows v,
-- which becomes 1 with a and then stays.
entity sticky is
  port (clk : in BIT; a : in BIT; y : out BIT);
end sticky;

architecture fsm of sticky is
begin
  process
    variable v : BIT;
  begin
    wait until clk = '0';
    if a = '1' then
      v := '1';
    end if;
    if v = '1' then
      y <= '1';
    else
      y <= '0';
    end if;
  end process;
end fsm;
