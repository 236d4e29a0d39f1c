-- Vending machine: every third coin vends. The credit is a variable of the
-- process; rst clears it synchronously and takes precedence over a coin.
entity vending is
  port (clk : in BIT; rst : in BIT; coin : in BIT; vend : out BIT);
end vending;

architecture fsm of vending is
begin
  process
    variable credit : BIT_VECTOR(1 downto 0);
  begin
    wait until clk = '0';
    if rst = '1' then
      credit := B"00";
      vend <= '0';
    elsif coin = '1' then
      case credit is
        when B"00" =>
          credit := B"01";
          vend <= '0';
        when B"01" =>
          credit := B"10";
          vend <= '0';
        when others =>
          credit := B"00";
          vend <= '1';
      end case;
    else
      vend <= '0';
    end if;
  end process;
end fsm;
