-- Wait statements of every form: until clk = '0' and until not clk mark the
-- clock; wait on clk is refused and drops the paths that reach it.
entity waitnot is
  port (clk : in BOOLEAN; a : in BOOLEAN; b : in BOOLEAN; y : out BIT);
end waitnot;

architecture fsm of waitnot is
begin
  process
  begin
    wait until not clk;
    if a xor b then
      y <= '1';
    else
      y <= '0';
    end if;
  end process;
end fsm;

entity waiton is
  port (clk : in BIT; a : in BIT; y : out BIT);
end waiton;

architecture fsm of waiton is
begin
  process
  begin
    wait on clk;
    y <= a;
  end process;
end fsm;
