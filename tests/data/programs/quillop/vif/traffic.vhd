-- Traffic light: main road green until a car waits, yellow, then red while
-- the side road has green, each phase ended by the timer. green and red
-- are left unassigned where they keep their value.
entity traffic is
  port (clk : in BIT; car : in BIT; timer : in BIT;
        green : out BIT; red : out BIT);
end traffic;

architecture fsm of traffic is
  signal st : BIT_VECTOR(1 downto 0);
begin
  process
  begin
    wait until clk = '0';
    case st is
      when B"00" =>
        green <= '1';
        red <= '0';
        if car = '1' then
          st <= B"01";
        end if;
      when B"01" =>
        green <= '0';
        if timer = '1' then
          st <= B"10";
        end if;
      when B"10" =>
        red <= '1';
        if timer = '1' then
          st <= B"11";
        end if;
      when others =>
        if timer = '1' then
          st <= B"00";
        end if;
    end case;
  end process;
end fsm;
