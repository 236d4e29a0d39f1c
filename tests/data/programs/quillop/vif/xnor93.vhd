-- xnor (VHDL-93) is no operator of the extraction: the condition gives no cube.
entity xnors is
  port (clk : in BIT; a : in BIT; b : in BIT; y : out BIT);
end xnors;

architecture fsm of xnors is
begin
  process
  begin
    wait until clk = '0';
    if (a = '1') xnor (b = '1') then
      y <= '1';
    else
      y <= '0';
    end if;
  end process;
end fsm;

