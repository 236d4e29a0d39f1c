-- Detector of the sequence 1 0 1 on x: y is 1 after the falling edge that
-- completes it. The state is an enumeration; overlapping sequences count.
entity detector is
  port (clk : in BIT; x : in BIT; y : out BIT);
end detector;

architecture fsm of detector is
  type state_t is (idle, one, onezero);
  signal st : state_t;
begin
  process
  begin
    wait until clk = '0';
    case st is
      when idle =>
        if x = '1' then
          st <= one;
        else
          st <= idle;
        end if;
        y <= '0';
      when one =>
        if x = '0' then
          st <= onezero;
        else
          st <= one;
        end if;
        y <= '0';
      when onezero =>
        if x = '1' then
          st <= one;
          y <= '1';
        else
          st <= idle;
          y <= '0';
        end if;
    end case;
  end process;
end fsm;
